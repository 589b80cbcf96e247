/*
 * Photographs moments of real fights for two stops: the first fight with its win and loss, and one
 * menu and fight for each place. ShootInFight lets the pilot play while a frame hook waits for a
 * condition to hold long enough, so a picture is taken in the middle of a turn rather than between
 * turns.
 */
#include "combat/fighters/player.h"
#include "core/studio/async_load_scene.h"
#include "game/main/game_logic.h"
#include "playtest/tour.h"

namespace vf::playtest {
namespace {

/// Fights on, and takes the picture once the moment has lasted this many frames.
void ShootInFight(Stop& stop, const std::string& name, int frames, const std::function<bool()>& moment) {
    // Counts frames in a row: with `frames` at 30, a moment that breaks off after 29 starts again
    // from 0. Once the count is reached it stays there, so there is one picture.
    int lasted = 0;
    const auto taken = [&] { return lasted >= frames; };
    stop.game.afterFrame = [&] {
        if (taken()) return;
        lasted = moment() ? lasted + 1 : 0;
        if (taken()) stop.game.Shot(name);
    };
    for (int turn = 0; !taken(); ++turn) {
        if (turn > 200) stop.game.Fail(Concat("the moment for ", name, " never came"));
        // Asked before each turn, so that the search can go on in a new fight if the last one has
        // ended.
        stop.campaign.ReachFight();
        stop.campaign.pilot.TakeTurn();
    }
    // The hook refers to locals of this function and must be gone before they are.
    stop.game.afterFrame = nullptr;
}

const Player& ThePlayer() { return *GameLogic::ins->gamePlayer; }

}  // namespace

void TourFirstFight(Stop& stop) {
    stop.game.Run(2);
    stop.game.Shot("intro");
    stop.game.Await("the loading screen", [] { return Vantor::AsyncLoadScene::ins != nullptr; });
    stop.game.Run(0.4f);
    stop.game.Shot("loading");
    stop.campaign.SkipToLevel(3);
    stop.game.Shot("menu");

    stop.campaign.pilot.skill.beamChance = 0;
    ShootInFight(stop, "charge", 30, [] { return ThePlayer().weaponActionGroup0->isActiveAction; });
    stop.campaign.pilot.skill.beamChance = 100;
    ShootInFight(stop, "beam", 30, [] { return ThePlayer().weaponActionGroup1->isActive; });
    stop.campaign.pilot.Fight();
    stop.game.Run(1.15f);
    stop.game.Shot("ragdoll");
    stop.game.Run(5);
    stop.game.Shot("level_won");

    stop.campaign.SkipToLevel(5);
    stop.campaign.pilot.StartFight();
    // Ends the fight as lost at once, without waiting for the hero to be beaten.
    GameLogic::ins->Failed();
    stop.game.Tap("Question/Skip");
    stop.game.Run(2);
    stop.game.Shot("level_lost");
}

void TourPlaces(Stop& stop) {
    constexpr std::pair<const char*, int> places[] = {{"meadow", 4}, {"canyon", 6}, {"frost", 15},
                                                      {"city", 17},  {"space", 23}, {"volcano", 30}};
    for (const auto& [place, level] : places) {
        stop.campaign.SkipToLevel(level);
        stop.game.Shot(Concat("place_", place, "_menu"));
        // Frames outside a fight do not count, whatever energy the player has.
        const auto isAiming = [] { return GameLogic::ins->isGame && ThePlayer().EnergyFraction() > 0.3f; };
        ShootInFight(stop, Concat("place_", place, "_fight"), 45, isAiming);
    }
}

}  // namespace vf::playtest

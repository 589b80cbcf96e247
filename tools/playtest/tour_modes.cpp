/*
 * Plays the tutorial, the rewards after a win, and the retry and mega fight modes, with a picture
 * at each panel. Fights whose course does not matter are settled by calling GameLogic directly,
 * while the tutorial is played by the pilot because its lessons follow from what the player does.
 * The waits are tied to buttons and nodes rather than fixed times, and a short run then lets the
 * panel settle.
 */
#include "core/shop/shop_parameter_data.h"
#include "engine/scene/asset_store.h"
#include "game/main/game_logic.h"
#include "game/modes/special_level_manager.h"
#include "playtest/tour.h"

namespace vf::playtest {
namespace {

// In seconds: 86,400.
constexpr double kDay = 24 * 60 * 60;
constexpr int kMostTurnsPerLesson = 60;

/// Waits for a button, and then for the panel around it to settle.
void ShootWhenOffered(HeadlessGame& game, const std::string& button, const std::string& name) {
    game.Await(button, [&] { return game.FindTappable(button); });
    game.Run(1);
    game.Shot(name);
}

// For nodes that are only shown and need not be tappable; `delay` is counted from the moment the
// node turns active.
void ShootWhenShown(HeadlessGame& game, const std::string& node, const std::string& name, float delay) {
    game.Await(node, [&] { return game.FindActive(node); });
    game.Run(delay);
    game.Shot(name);
}

// Starts the fight first, so that there is one to complete; no enemy has to be beaten.
void WinAtOnce(Stop& stop) {
    stop.campaign.pilot.StartFight();
    GameLogic::ins->Complete();
}

}  // namespace

void TourTutorials(Stop& stop) {
    HeadlessGame& game = stop.game;
    Campaign& campaign = stop.campaign;
    campaign.ReachFight();
    game.Shot("tutorial_menu");
    campaign.pilot.StartFight();
    ShootWhenShown(game, "Lessons/Shot", "tutorial_shot", 1.2f);
    // The second lesson opens once the first rival is down.
    for (int turn = 0; turn < kMostTurnsPerLesson && !game.FindActive("Lessons/Teleport"); ++turn) {
        campaign.pilot.TakeTurn();
    }
    // The last turn may have left a finger on the screen, so it is lifted before the next lesson
    // is awaited.
    game.Lift();
    ShootWhenShown(game, "Lessons/Teleport", "tutorial_teleport", 1);
    campaign.pilot.Hold();
    campaign.pilot.TravelTo({0, 7, 0});
    campaign.pilot.Hold();
    ShootWhenShown(game, "Lessons/Beam", "tutorial_beam", 1.2f);
    campaign.pilot.Fight();
    ShootWhenOffered(game, "Claim", "reward_first");
    game.Tap("Claim");
    ShootWhenShown(game, "Reached", "reward_reached", 0.5f);
    campaign.ReachFight();
    game.Shot("menu_after_tutorial");
}

void TourRewards(Stop& stop) {
    HeadlessGame& game = stop.game;
    Campaign& campaign = stop.campaign;
    campaign.SkipToLevel(2);
    for (const char* earned : {"disco", "chef", "ranger", "jester"}) {
        auto& skin = game.world().Assets().Require<ShopParameterData>(Concat("shop/skins/", earned));
        // Skins that adverts can advance stop two steps short, the others are complete. With a
        // goal of 100 and a step of 10, the first kind gets 80 and the second 100.
        skin.Progress = skin.unlockProgress - (skin.unlockViewAds > 0 ? 2 * skin.unlockStep : 0);
        skin.SetSave();
    }
    WinAtOnce(stop);
    ShootWhenOffered(game, "Multiply", "reward");
    game.Tap("Reward/Skip");
    game.Run(2.6f);
    game.Shot("new_skin");

    campaign.ReachFight();
    // The second win brings up the offer to unlock a skin, after the first has shown a new one.
    WinAtOnce(stop);
    game.Tap("Reward/Skip");
    ShootWhenOffered(game, "Unlock", "new_skin_offer");

    // Starts the game again as if a day had passed, which brings up the welcome-back reward.
    game.Restart(kDay);
    ShootWhenOffered(game, "Collect", "welcome_back");
}

void TourModes(Stop& stop) {
    HeadlessGame& game = stop.game;
    Campaign& campaign = stop.campaign;
    campaign.SkipToLevel(4);
    campaign.pilot.StartFight();
    GameLogic::ins->Failed();
    ShootWhenOffered(game, "Question/Accept", "retry_offer");
    game.Tap("Question/Accept");
    game.Await("the retry", [] { return GameLogic::ins->isGame; });
    game.Run(1.5f);
    game.Shot("super_mode_fight");
    GameLogic::ins->Complete();
    campaign.ReachFight();
    game.Run(1);
    game.Shot("super_mode_menu");

    for (const char* name : {"mega_fight_1", "mega_fight_2", "mega_fight_3"}) {
        game.Tap("MegaFight");
        ShootWhenOffered(game, "Enter", Concat(name, "_panel"));
        game.Tap("Enter");
        // The tap on Enter does not make the special level active at once, so the fight is sought
        // only after this flag is set.
        game.Await("the special level", [] { return GameLogic::ins->megaFightManager->isActive; });
        campaign.ReachFight();
        campaign.pilot.StartFight();
        game.Run(1);
        game.Shot(name);
        GameLogic::ins->Complete();
        // Goes back to where the MegaFight button can be tapped for the next round.
        campaign.ReachFight();
    }
    // Sets the level to the first one that shows the invitation; the restart then begins there.
    // The list must not be empty.
    GameLogic::ins->Level(GameLogic::ins->megaFightManager->specialLevelData.showPopUpLevel.front());
    game.Restart();
    ShootWhenOffered(game, "Invitation/Accept", "mega_fight_popup");
}

}  // namespace vf::playtest

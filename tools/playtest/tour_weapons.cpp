/*
 * Photographs the hero's weapons by building a skin for each one, aiming at the nearest enemy and
 * then either letting go or holding on. Throws are taken a moment after release, beams while the
 * finger is still down.
 */
#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "core/input/joy_input.h"
#include "engine/scene/asset_store.h"
#include "game/main/game_logic.h"
#include "playtest/tour.h"

namespace vf::playtest {
namespace {

/// Starts the first level with the hero, changed by `overrides`, and aims at the enemy for this many seconds.
void AimWith(Stop& stop, const std::string& base, const std::string& overrides, float seconds) {
    stop.campaign.SkipToLevel(1);
    // The overrides are pasted into a YAML flow map, as in {parameter: shop/skins/hero,
    // defaultWeaponAction0: templates/weapons/dash}. When they are empty a comma is left at the
    // end, which YAML allows.
    stop.game.world().Assets().Files().Add(
        "templates/skins/staged",
        Concat("{extends: templates/fighters/", base, ", Player: {parameter: shop/skins/hero, ", overrides, "}}"));
    GameLogic::ins->SetPlayer(GameLogic::ins->GetResource("templates/skins/staged"));
    stop.game.Run(0.5f);

    FightPilot& pilot = stop.campaign.pilot;
    pilot.Hold();
    const Player& player = *GameLogic::ins->gamePlayer;
    const MobParameter& enemy = *pilot.NearestEnemy();
    // Copied once as the fixed origin of the drag, so that later moves do not add up.
    const Vec2 press = player.joyInput->input;
    const auto track = [&] {
        const Vec2 toEnemy = enemy.camTargetT->Position() - player.mobParameter->camTargetT->Position();
        // An enemy at offset (3, 4) gives the direction (0.6, 0.8); with a full drag of 100 the
        // finger goes to the press plus (60, 80).
        stop.game.MoveTo(press + Normalized(toEnemy) * player.FullAimDrag());
        return false;
    };
    // `track` returns false each time, so this runs for the whole of `seconds` and corrects the
    // aim as it goes.
    stop.game.RunUntil(track, seconds);
}

void ShootThrow(Stop& stop, const std::string& weapon, float secondsAfterRelease) {
    AimWith(stop, "player", Concat("defaultWeaponAction0: templates/weapons/", weapon), 1);
    stop.game.Lift();
    stop.game.Run(secondsAfterRelease);
    stop.game.Shot(Concat("weapon_", weapon));
}

}  // namespace

void TourWeapons(Stop& stop) {
    ShootThrow(stop, "energy_ball", 0.14f);
    ShootThrow(stop, "volley", 0.3f);
    ShootThrow(stop, "dash", 0.1f);

    AimWith(stop, "player", "", 2.05f);
    stop.game.Shot("weapon_energy_beam");
    AimWith(stop, "player_special", "", 1);
    stop.game.Shot("weapon_special_blast");
    // The finger has not been lifted, so this is the same hold 0.7 seconds later.
    stop.game.Run(0.7f);
    stop.game.Shot("weapon_special_beam");
}

}  // namespace vf::playtest

/*
 * Stages enemies against the hero and photographs them for the rival, boss and grunt stops of the
 * tour. Nearly every picture starts with Stop::Stage, which restarts the game on a generated
 * level, so enemies are looked up after it. ShootWornArmour stages nothing: it plays on in the
 * fight that the armoured picture leaves behind, and so has to come straight after it.
 */
#include "combat/health/mob_parameter.h"
#include "combat/projectiles/bullet.h"
#include "enemies/fighters/enemy_fighter.h"
#include "enemies/props/enemy_armor.h"
#include "enemies/props/shield_bullet.h"
#include "harness/staged_level.h"
#include "playtest/tour.h"

namespace vf::playtest {
namespace {

constexpr Vec2 kRivalSpot{2.8f, 2.8f};
constexpr Vec2 kLedge{4.4f, 0.6f};

/// Shows the enemy fighter as it charges an attack, or at rest if it takes its time.
void ShootFighter(Stop& stop, const std::string& path, const std::string& picture) {
    // Staging comes first because it restarts the game; a fighter found earlier would belong to
    // the old world.
    stop.Stage(LevelAgainst(path, kRivalSpot));
    EnemyFighter& rival = *stop.game.world().FindFirst<EnemyFighter>();
    // Left to itself it would wander or teleport out of the picture.
    stop.game.afterFrame = [&] { rival.SetPosition({kRivalSpot, 0}); };
    stop.campaign.pilot.StartFight();
    stop.game.Run(0.5f);
    // A rival that has not passed 0.3 of its energy within 3 seconds is photographed as it is.
    stop.game.RunUntil([&] { return rival.EnergyFraction() > 0.3f; }, 3);
    // The hook holds on to `rival`, which is gone once the next Stage restarts the game, so it
    // must not outlive this call.
    stop.game.afterFrame = nullptr;
    stop.game.Shot(picture);
}

/// Shows the grunt a moment after its missile has left.
void ShootGrunt(Stop& stop, const std::string& name, const std::string& level) {
    stop.Stage(level);
    stop.campaign.pilot.StartFight();
    World& world = stop.game.world();
    stop.game.Await(Concat("the ", name, " to attack"), [&] {
        const ShieldBullet* shield = world.FindFirst<ShieldBullet>();
        // A shield may be in the world before it is thrown, so it counts only while it flies.
        // Where there is no shield, the first bullet is the sign of an attack.
        return shield ? shield->isActiveFly : world.FindFirst<Bullet>() != nullptr;
    });
    stop.game.Run(0.1f);
    stop.game.Shot("grunt_" + name);
}

void ShootGruntOnLedge(Stop& stop, const std::string& name) {
    ShootGrunt(stop, name, LevelWithLedge("templates/enemies/grunts/" + name, kLedge));
}

void ShootWornArmour(Stop& stop) {
    const EnemyArmor& armour = *stop.game.world().FindFirst<EnemyArmor>();
    stop.campaign.pilot.skill = {.beamChance = 0, .dodgeChance = 0};
    // Plays until the armour's `live` is 2 or more. Turns 0 to 30 are allowed, 31 in all, before
    // the tour fails.
    for (int turn = 0; armour.live < 2; ++turn) {
        if (turn > 30) stop.game.Fail("the armour took no hits");
        stop.campaign.pilot.TakeTurn();
    }
    stop.game.Run(0.8f);
    stop.game.Shot("grunt_armoured_worn");
}

void ShootCivilians(Stop& stop) {
    // Each Placed adds one more object to the text of the level. The runner shares the street
    // slab's point, and the other two civilians stand 0.02 above the lawn's.
    stop.Stage(LevelWithLedge("templates/enemies/grunts/gunner", {0, 7.5f}) +
               Placed("Scenery/Street", "templates/scenery/meadow/slab", {0, 3.8f}) +
               Placed("Runner", "templates/enemies/civilians/running", {0, 3.8f}) +
               Placed("Beggar", "templates/enemies/civilians/praying", {-1.9f, -0.3f}) +
               Placed("Heckler", "templates/enemies/civilians/taunting", {1.7f, -0.3f}) +
               Placed("Scenery/Lawn", "templates/scenery/meadow/slab", {0, -0.32f}));
    stop.campaign.pilot.StartFight();
    stop.game.Run(1.5f);
    stop.game.Shot("civilians");
}

}  // namespace

void TourRivals(Stop& stop) {
    for (const char* name : {"punk", "bandit", "ninja", "bruiser", "trapper", "alien", "glitch", "imp"}) {
        ShootFighter(stop, Concat("templates/enemies/", name), Concat("rival_", name));
    }
}

void TourBosses(Stop& stop) {
    for (const char* name : {"oakjaw", "dustbull", "rimefang", "overdrive", "voidcrown", "cinderhorn"}) {
        ShootFighter(stop, Concat("templates/enemies/bosses/", name), Concat("boss_", name));
    }
    // A fresh level, since the loop has already fought this boss for its portrait.
    stop.Stage(LevelAgainst("templates/enemies/bosses/voidcrown", kRivalSpot));
    stop.campaign.pilot.skill.beamChance = 0;
    stop.campaign.pilot.TakeTurn();
    stop.game.Shot("weapon_shield");
}

void TourGrunts(Stop& stop) {
    ShootGruntOnLedge(stop, "gunner");
    ShootGruntOnLedge(stop, "shield_thrower");
    ShootGrunt(stop, "flyer", LevelAgainst("templates/enemies/grunts/flyer", {-3, 3}));
    ShootGruntOnLedge(stop, "armoured");
    ShootWornArmour(stop);
    ShootCivilians(stop);
}

}  // namespace vf::playtest

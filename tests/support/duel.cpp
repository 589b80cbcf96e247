/*
 * Builds a small fight out of YAML and drives its hero by hold gestures. The constructor sets up
 * saving, camera and time and defines test/hero; SpawnHero must come before any gesture or
 * HeroVelocity, since these go through `hero`. ChargeTo presses, drags and waits for energy, and
 * Shoot adds the release.
 */
#include "support/duel.h"

#include "combat/body/ragdol_manager.h"
#include "combat/projectiles/blast_bullet.h"
#include "core/context/core_game_logic.h"
#include "engine/physics/rigid_body.h"

namespace vf {

Duel::Duel() {
    world.Spawn("extends: templates/core/save_system");
    world.Spawn(R"(
        CoreGameLogic: {cameraManager: ./Camera, otherParent: ., isGame: true}
        children:
          Camera: {extends: templates/core/camera_rig}
          Time: {extends: templates/core/time}
    )");
    world.Define("test/hero", R"(
        extends: templates/fighters/fighter
        BodySide: {layer: Player, tag: Player}
        Character:
          isCamera: true
          defaultWeaponAction0: templates/weapons/energy_ball
          defaultWeaponAction1: templates/weapons/energy_beam
          _startEnergy: 10
          _chargeEnergySpeed: 50
          chargeEnergyCurve: 1
    )");
    world.Step();
}

void Duel::SpawnHero(const std::string& fields) {
    // `fields` land inside braces, so they have to be flow YAML, parted by commas.
    hero = &world.Spawn<Character>(Concat("{extends: test/hero, Character: {", fields, "}}"));
    hero->Initialize();
    world.Run(0.1f);
}

Character& Duel::SpawnRival(Vec2 chest, const std::string& fields) {
    // The position is that of the feet: a chest at y = 1.4 puts them at 0.
    auto& rival = world.Spawn<Character>(Concat("{extends: templates/fighters/fighter, position: [", chest.x, ", ",
                                                chest.y - kChestHeight, ", 0], Character: {", fields, "}}"));
    rival.node().Name(Concat("Rival", ++rivals_));
    rival.Initialize();
    world.Run(0.1f);
    return rival;
}

void Duel::SpawnWall(Vec2 centre, Vec2 size) {
    // The box is 6 deep around z = 0, from -3 to 3.
    world.Spawn(Concat("{layer: Terrain, tag: Terrain, position: [", centre.x, ", ", centre.y,
                       ", 0], BoxCollider: {size: [", size.x, ", ", size.y, ", 6]}}"));
}

void Duel::ChargeTo(float energy, Vec2 aim) const {
    Press();
    Drag(aim);
    // On a timeout this leaves ChargeTo alone; Shoot still goes on to release the hold.
    ASSERT_TRUE(world.RunUntil([&] { return hero->Energy() >= energy; }));
}

void Duel::Shoot(float energy, Vec2 aim) const {
    ChargeTo(energy, aim);
    Release();
}

// The pointers do not own the balls, so fetch them anew after running the world.
std::vector<BlastBullet*> Duel::Balls() const { return world->SceneRoot().GetAllInChildren<BlastBullet>(); }

Vec3 Duel::HeroVelocity() const { return hero->ragdolManager->rb->Velocity(); }

CameraManager& Duel::SceneCamera() { return *CoreGameLogic::coreIns->cameraManager; }

}  // namespace vf

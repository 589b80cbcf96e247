#pragma once

#include "combat/fighters/training_player.h"
#include "combat/health/mob_parameter.h"
#include "enemies/training/training_enemy.h"
#include "support/test_world.h"

namespace vf {

/// A bare training floor in play, with a save file and a screen for the joystick, but no level.
class Sparring : public testing::Test {
protected:
    Sparring() { BuildFloor(); }

    /// To be repeated after a restart of the world.
    void BuildFloor();
    /// Makes `hero`, at the origin and facing +z. `fields` are laid over its TrainingPlayer.
    /// Unless they say otherwise it hits for 10, and never critically.
    void SpawnHero(const std::string& fields = "");
    TrainingEnemy& SpawnEnemy(const std::string& kind, Vec3 feet, const std::string& fields = "");
    /// An enemy with 100 health that does nothing.
    TrainingEnemy& SpawnDummy(Vec3 feet);

    void Press() const;
    /// `tilt` is in radii of the stick.
    void Drag(Vec2 tilt) const;
    void Release() const;
    /// Presses and lets go, which starts the auto attack.
    void TapStick() const;
    Vec3 HeroPosition() const { return hero->node().Position(); }

    static constexpr const char* kShoots =
        "defaultMobActions: [templates/training/actions/walk, templates/training/actions/shoot]";

    TestWorld world;
    Ref<TrainingPlayer> hero;

private:
    int enemies_ = 0;
};

}  // namespace vf

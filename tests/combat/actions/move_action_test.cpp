/*
 * Drives the hero with a simulated stick in a physics world and checks how he walks, sounds and
 * falls, and how the stick's ring lights up. The fixture presses, drags and runs the world, then
 * reads the result from the hero's position or from the sound source of the walking action. Tests
 * that count footsteps turn sound on first, since a step is seen only as a playing source.
 */
#include "combat/actions/move_action.h"

#include "combat/health/aim_marker.h"
#include "combat/health/hit_rule.h"
#include "core/sound/sound.h"
#include "core/stats/idle_parameter_data.h"
#include "engine/canvas/image.h"
#include "engine/physics/rigid_body.h"
#include "support/sparring.h"

namespace vf {
namespace {

class Walking : public Sparring {
protected:
    MoveAction& Legs() const { return *hero->node().GetInChildren<MoveAction>(); }

    /// Metres covered in a second, once the turn is made.
    Vec3 StrideAt(Vec2 tilt) const {
        Press();
        Drag(tilt);
        world.Run(0.6f);
        const Vec3 start = HeroPosition();
        world.Run(1);
        const Vec3 stride = HeroPosition() - start;
        Release();
        return stride;
    }

    // Counts starts of the footstep sound. The source is stopped after each frame, so one long
    // clip is not counted again on the next frame.
    int FootstepsIn(float seconds) const {
        int steps = 0;
        for (int frame = 0; frame < RoundToInt(seconds / TestWorld::kFrame); ++frame) {
            world.Step();
            steps += Legs().soundAs->IsPlaying();
            Legs().soundAs->Stop();
        }
        return steps;
    }
};

TEST_F(Walking, TheStickSetsHeadingAndPace) {
    SpawnHero();
    // Full tilt gives 4.5 m/s and half tilt half of that, 2.25. A tilt of 1.6 goes beyond the
    // stick's range and still gives 4.5, so pace is capped at full tilt.
    const std::pair<Vec2, Vec3> cases[] = {
        {{1, 0}, {4.5f, 0, 0}}, {{0, -1}, {0, 0, -4.5f}}, {{0, 0.5f}, {0, 0, 2.25f}}, {{-1.6f, 0}, {-4.5f, 0, 0}}};
    for (const JoystickType type : {JoystickType::Dynamic, JoystickType::Input}) {
        Legs().joystickType = type;
        Legs().Active();
        for (const auto& [tilt, stride] : cases) {
            EXPECT_TRUE(Near(StrideAt(tilt), stride, 0.15f));
            EXPECT_LT(Angle(hero->node().Forward(), stride), 2);
        }
    }
}

TEST_F(Walking, TheSpeedStatQuickensIt) {
    SpawnHero();
    const float plain = Length(StrideAt({1, 0}));
    hero->speedPD->AddBooster({.id = "haste", .value = 50});
    EXPECT_NEAR(Length(StrideAt({-1, 0})) / plain, hero->Speed(), 0.05f);
    // Without this the ratio above would also pass if the booster did nothing, as both sides would
    // be 1.
    EXPECT_GT(hero->Speed(), 1.2f);
}

TEST_F(Walking, FootstepsKeepTimeWithTheRunAndStopWithIt) {
    SpawnHero();
    Sound::isSound(true);
    Press();
    Drag({1, 0});
    // Eleven steps in three seconds is one about every 0.27 s.
    EXPECT_NEAR(FootstepsIn(3), 11, 1);
    EXPECT_TRUE(hero->IsMove());
    EXPECT_FALSE(hero->IsFall());

    Release();
    // Taken right after the release, so the hero may slide no more than 2 cm from here.
    const Vec3 stop = HeroPosition();
    EXPECT_EQ(FootstepsIn(1), 0);
    EXPECT_TRUE(Near(HeroPosition(), stop, 0.02f));
    EXPECT_FALSE(hero->IsMove());
}

TEST_F(Walking, AFallIsSilentAndOutlastsTheStick) {
    SpawnHero();
    Sound::isSound(true);
    hero->SetPosition({0, 8, 0});
    ASSERT_TRUE(world.RunUntil([&] { return hero->IsFall(); }, 1));
    Press();
    Drag({1, 0});
    EXPECT_EQ(FootstepsIn(1), 0);

    // Ending the hold in mid-air must cancel the sideways speed at once but leave the downward
    // speed, or the hero would hang or drift.
    hero->DeactiveHold({});
    const Vec3 velocity = hero->node().Get<RigidBody>()->Velocity();
    EXPECT_EQ(velocity.x, 0);
    EXPECT_LT(velocity.y, -1);
    EXPECT_TRUE(world.RunUntil([&] { return !hero->IsFall(); }));
    EXPECT_LT(HeroPosition().y, 0.7f);
}

TEST_F(Walking, AStickHeldThroughAKnockDownWalksOn) {
    SpawnHero();
    Press();
    Drag({1, 0});
    ApplyHeavyHit(*hero->mobParameter->aimMarkers[0], 1, {0, 0, 5000});
    ASSERT_TRUE(hero->IsKnockedDown());
    ASSERT_TRUE(world.RunUntil([&] { return !hero->IsKnockedDown(); }, 2));
    // The stick has not been released since before the hit, so the walk must resume without a new
    // press. Four metres in a second is close to the full 4.5.
    const float start = HeroPosition().x;
    world.Run(1);
    EXPECT_GT(HeroPosition().x - start, 4);
}

TEST_F(Walking, TheRingLightsTheChevronThatTheFingerLeansToAndDimsItAfterwards) {
    SpawnHero();
    Node& ring = *hero->joyInput->node().Find("Ring");
    const auto alpha = [&](const char* chevron) { return ring.Find(chevron)->Get<Image>()->color.a; };
    struct Case {
        Vec2 tilt;
        const char* lit;
        const char* dim;
    };
    for (const Case& each : {Case{{1, 0}, "Right", "Left"}, Case{{0, -1}, "Down", "Up"}}) {
        SCOPED_TRACE(each.lit);
        Press();
        Drag(each.tilt);
        world.Run(0.5f);
        EXPECT_GT(alpha(each.lit), 0.9f);
        EXPECT_LT(alpha(each.dim), 0.4f);
        EXPECT_GT(ring.Find(each.lit)->LocalScale().x, 1.3f);
        Release();
        world.Run(0.5f);
        // At rest both chevrons sit at 0.7, between the lit and the dimmed level, so the release
        // lowers one and raises the other.
        EXPECT_NEAR(alpha(each.lit), 0.7f, 0.05f);
        EXPECT_NEAR(alpha(each.dim), 0.7f, 0.05f);
    }
}

}  // namespace
}  // namespace vf

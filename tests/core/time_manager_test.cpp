/*
 * Checks the game's slow motion: ramps to a new scale, timed slowdowns that return to 1, and delta
 * times that leave slowing out. A call with a duration starts a ramp, and one without starts a
 * timed slowdown lasting slowMoTime, 1 s here.
 */
#include "core/time/time_manager.h"

#include "core/time/time_scale_ui.h"
#include "engine/canvas/label.h"
#include "support/test_world.h"

namespace vf {
namespace {

class SlowMotion : public testing::Test {
protected:
    TestWorld world;
    TimeManager& time = world.Spawn<TimeManager>("TimeManager: {slowMoTime: 1}");
};

TEST_F(SlowMotion, ARampRunsInRealTimeAndANewOneStartsWhereItWas) {
    world.Step();
    time.SetSlowMo(0.2f, 1);
    world.Run(0.5f);
    // Halfway from 1 to 0.2.
    EXPECT_NEAR(Time::Scale(), 0.6f, 0.02f);
    time.SetSlowMo(0.1f, 0.5f);
    world.Run(0.25f);
    // The second ramp starts from the 0.6 reached so far, so its middle is (0.6 + 0.1) / 2 = 0.35.
    EXPECT_NEAR(Time::Scale(), 0.35f, 0.03f);
    world.Run(0.3f);
    EXPECT_EQ(Time::Scale(), 0.1f);
    // The physics step shrinks along with the scale: 0.02 * 0.1.
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.002f);
}

TEST_F(SlowMotion, ASecondTimedOneOnlyExtendsTheFirst) {
    time.SetSlowMo(0.1f);
    world.Run(0.8f);
    time.SetSlowMo(0.5f);
    world.Run(0.9f);
    // 1.7 s in, the first scale still holds. The second call moved the end to 0.8 + 1 = 1.8 s, but
    // its own 0.5 was not used.
    EXPECT_EQ(Time::Scale(), 0.1f);
    world.Run(0.4f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SlowMotion, ARampEndsATimedOneForGood) {
    time.SetSlowMo(0.1f);
    world.Run(0.3f);
    time.SetSlowMo(0.25f, 0.1f);
    world.Run(2);
    EXPECT_EQ(Time::Scale(), 0.25f);
}

TEST_F(SlowMotion, TheDevelopersButtonsSetTheScaleAndShowIt) {
    auto& panel = world.Spawn<TimeScaleUI>("{Label: {}, TimeScaleUI: {timeScaleTextUI: .}}");
    panel.ClickButtonSetTimeScale(0.1f);
    EXPECT_EQ(Time::Scale(), 0.1f);
    EXPECT_EQ(panel.timeScaleTextUI->text, "0.1x");
}

TEST_F(SlowMotion, UnslowedTimeIsFiniteAtEveryScale) {
    struct Case {
        float scale, factor, frames;
    };
    // Below 1 the factor is 1 / scale, with 1 standing in at 0 to avoid dividing by it. Above 1
    // the delta keeps the speed-up.
    for (const Case& at : {Case{0, 1, 1}, {0.1f, 10, 1}, {1, 1, 1}, {3, 1, 3}}) {
        TimeManager::TimeScale(at.scale);
        world.Step();
        EXPECT_FLOAT_EQ(TimeManager::speedAnimTimeScale(), at.factor);
        EXPECT_FLOAT_EQ(TimeManager::GetDeltaTime(), at.frames * TestWorld::kFrame);
    }
}

}  // namespace
}  // namespace vf

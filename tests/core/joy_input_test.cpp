/*
 * Touches a JoyInput built from its template and compares what it reports with where its ring and
 * knob stand. The first test takes one drag through the joystick types, the second tells gestures
 * apart by time and distance, and the third hides the stick in the middle of a touch. All sizes
 * are in pixels of the test's screen.
 */
#include "core/input/joy_input.h"

#include "engine/canvas/ui_rect.h"
#include "support/touch.h"

namespace vf {
namespace {

// On the test's screen the ring has a radius of 80 pixels, and a swipe is 72 long.
class Joystick : public testing::Test {
protected:
    JoyInput& Make(const char* type) {
        auto& stick = world.Spawn<JoyInput>(Concat(R"(
extends: templates/ui/kit/screen
children:
  Stick: {extends: templates/core/joystick, JoyInput: {canvas: /, joystickType: )",
                                                   type, "}}"));
        stick.Initialize();
        world.Step();
        return stick;
    }

    TestWorld world;
};

TEST_F(Joystick, EachTypeAnswersADragOfThreeRadii) {
    struct Case {
        const char* type;
        Vec2 input, ring, knob, released;
    };
    const Vec2 press{250, 150};
    const Vec2 finger{490, 150};
    // The finger is 240 from the press, three radii of 80. The Fixed ring stays at 270 with its
    // knob at 270 + 80; the Floating ring jumps to the press, with the knob at 250 + 80; the
    // Dynamic ring is pulled along to 490 - 80 under a knob that stays with the finger. Input
    // reports the finger's own position, even on release.
    for (const Case& expected : {Case{"Fixed", {1, 0}, {270, 150}, {350, 150}, {}},
                                 {"Floating", {1, 0}, press, {330, 150}, {}},
                                 {"Dynamic", {1, 0}, {410, 150}, finger, {}},
                                 {"Input", finger, press, finger, finger}}) {
        SCOPED_TRACE(expected.type);
        // A fresh world for each type, so the stick before it cannot take the touches.
        world.Restart();
        JoyInput& stick = Make(expected.type);
        Vec2 reported;
        // Both events write to the same variable, so after the release it holds what onUp
        // reported.
        for (Event<Vec2>* event : {&stick.onDrag, &stick.onUp}) event->Add([&](Vec2 input) { reported = input; });

        Touch(world, PointerPhase::Down, press);
        Touch(world, PointerPhase::Move, finger);
        EXPECT_EQ(stick.GetMaxLenghtInput(), 80);
        EXPECT_TRUE(Near({reported, 0}, {expected.input, 0}));
        EXPECT_TRUE(Near(stick.background->Position(), {expected.ring, 0}));
        EXPECT_TRUE(Near(stick.handle->Position(), {expected.knob, 0}));
        EXPECT_TRUE(stick.background->node().IsActive());

        Touch(world, PointerPhase::Up, finger);
        EXPECT_EQ(reported, expected.released);
        // The knob returns to the template's place, not to the press, and of the rings just the
        // Fixed one stays visible.
        EXPECT_TRUE(Near(stick.handle->Position(), {270, 150, 0}));
        EXPECT_EQ(stick.background->node().IsActive(), stick.joystickType == JoystickType::Fixed);
    }
}

TEST_F(Joystick, TellsTapsSwipesAndHoldsApartInSlowMotionToo) {
    JoyInput& stick = Make("Input");
    // The gesture times below must count in real seconds: at this scale half a second would be
    // 0.05 of game time.
    Time::Scale(0.1f);
    std::string heard;
    stick.onSingleTap.Add([&] { heard += "tap "; });
    stick.onHold.Add([&] { heard += "hold "; });
    stick.onSwipe.Add([&](Vec2 from, Vec2 to) { heard += Concat("swipe ", to.x - from.x, ' '); });
    stick.onUp.Add([&] { heard += "up "; });

    struct Gesture {
        float seconds, pixels;
        const char* heard;
    };
    // 200 pixels in no time is still a tap. After 0.2 s the distance decides: 60 is short of the
    // 72 for a swipe, 80 is enough. After 0.5 s it is a hold, heard before the release, however
    // far the finger went.
    for (const Gesture& gesture :
         {Gesture{0, 200, "up tap "}, {0.2f, 60, "up tap "}, {0.2f, 80, "up swipe 80 "}, {0.5f, 200, "hold up "}}) {
        heard.clear();
        Touch(world, PointerPhase::Down, {100, 500});
        Touch(world, PointerPhase::Move, {100 + gesture.pixels, 500});
        world.Run(gesture.seconds);
        Touch(world, PointerPhase::Up, {100 + gesture.pixels, 500});
        world.Step();
        EXPECT_EQ(heard, gesture.heard);
    }
}

TEST_F(Joystick, OneHiddenUnderTheFingerComesBackAtRest) {
    JoyInput& stick = Make("Floating");
    Touch(world, PointerPhase::Down, {100, 500});
    stick.node().SetActive(false);
    // The release comes while the stick is inactive, so it must not come back with its ring still
    // under the old press.
    Touch(world, PointerPhase::Up, {100, 500});
    stick.node().SetActive(true);
    stick.Initialize();
    EXPECT_FALSE(stick.background->node().IsActive());
    EXPECT_TRUE(Near(stick.background->Position(), {270, 150, 0}));
}

}  // namespace
}  // namespace vf

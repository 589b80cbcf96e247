/*
 * Turns a finger's press, drag and release into a stick tilt or, for the Input type, into screen
 * positions and gestures. The pointer handlers update the shared touch state and fire the direct
 * events, while Classify watches that state from frame to frame to tell tap, hold and swipe apart.
 * Initialize has to come before the first touch, since it records where the ring rests.
 */
#include "core/input/joy_input.h"

#include "core/time/time_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(JoyInput) {
    VF_FIELDS(canvas, joystickType, background, handle, singleTapTime, swipeTime, swipeLength);
    VF_FIELDS(onDown, onDrag, onUp, onSingleTap, onHold, onSwipe);
    VF_OPERATIONS(Initialize);
}

void JoyInput::Initialize() {
    MeasureRing();
    // During a press the ring may stand under the finger, and that place must not be taken for its
    // rest.
    if (!isDown_) backgroundPosition_ = background->AnchoredPosition();
    if (joystickType == JoystickType::Fixed) background->node().SetActive(true);
}

void JoyInput::OnPointerDown(const Pointer& pointer) {
    isDown_ = true;
    MeasureRing();
    if (joystickType == JoystickType::Fixed) {
        PlaceAtRest();
    } else {
        PlaceAt(pointer.position);
    }
    input = joystickType == JoystickType::Input ? pointer.position : Vec2();
    pressPosition_ = pointer.position;
    screenInput_ = {};
    onDown.Invoke(input);
    // A press soon after a release can find the old routine still waiting for its next frame; a
    // second one would report the same touch twice.
    if (joystickType == JoystickType::Input && !classifying_.IsRunning()) classifying_ = StartRoutine(Classify());
}

void JoyInput::OnPointerDrag(const Pointer& pointer) {
    if (joystickType == JoystickType::Input) {
        input = pointer.position;
        handle->Position(Vec3(input, 0));
    } else {
        Tilt(pointer.position);
    }
    // On a screen 1080 high a quarter is 270 pixels, so a drag of 135 gives 0.5.
    screenInput_ = (pointer.position - pressPosition_) / std::floor(world().ScreenSize().y / 4);
    onDrag.Invoke(input);
}

void JoyInput::OnPointerUp(const Pointer& pointer) {
    isDown_ = false;
    input = joystickType == JoystickType::Input ? pointer.position : Vec2();
    PlaceAtRest();
    onUp.Invoke(input);
}

void JoyInput::SwitchedOff() {
    // A hidden joystick never hears the finger lift, and would come back with its ring still up.
    if (std::exchange(isDown_, false) && !node().IsDoomed()) PlaceAtRest();
}

void JoyInput::MeasureRing() { radius = background->Size() / 2.0f * (canvas ? canvas->ScaleFactor() : 1); }

void JoyInput::PlaceAt(Vec2 point) const {
    background->node().SetActive(true);
    background->Position(Vec3(point, 0));
    handle->Position(Vec3(point, 0));
}

void JoyInput::PlaceAtRest() const {
    background->AnchoredPosition(backgroundPosition_);
    handle->Position(background->Position());
    background->node().SetActive(joystickType == JoystickType::Fixed);
}

void JoyInput::Tilt(Vec2 finger) {
    Vec2 centre(background->Position());
    input = ClampLength((finger - centre) / radius, 1);
    if (joystickType == JoystickType::Dynamic) {
        // With a radius of 100 and the finger 150 to the right, input is clamped to 1 and the ring
        // moves 50, which puts the handle under the finger.
        centre = finger - input * radius;
        background->Position(Vec3(centre, 0));
    }
    handle->Position(Vec3(centre + input * radius, 0));
}

Routine JoyInput::Classify() {
    float seconds = 0;
    while (isDown_) {
        if (seconds > swipeTime) {
            onHold.Invoke(input);
            co_return;
        }
        seconds += TimeManager::GetDeltaTime();
        co_await NextFrame{};
    }
    // With the default limits, 0.2 s and a drag of 0.5 make a swipe, while 0.05 s with the same
    // drag is a tap.
    if (seconds < singleTapTime || Length(screenInput_) < swipeLength) {
        onSingleTap.Invoke(input);
    } else if (seconds <= swipeTime) {
        onSwipe.Invoke(pressPosition_, input);
    }
}

}  // namespace vf

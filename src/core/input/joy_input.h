#pragma once

#include "engine/canvas/controls/pointer_handler.h"
#include "engine/scene/component.h"

namespace vf {

class Canvas;
class UiRect;

enum class JoystickType {
    Fixed,     ///< Stays where the layout put it.
    Floating,  ///< Appears where the finger lands.
    Dynamic,   ///< Appears there too, and trails a finger that leaves its ring.
    Input,     ///< Reports screen positions instead of a stick's tilt, and tells taps, holds and swipes apart.
};
VF_ENUM(JoystickType, Fixed, Floating, Dynamic, Input)

/// The touch area of a fighter that the player steers. The fighter's template binds its events to the hold operations.
class JoyInput : public Component, public PointerHandler {
    VF_TYPE(JoyInput, Component)
public:
    Ref<Canvas> canvas;  ///< Set by the fighter before Initialize.
    JoystickType joystickType = JoystickType::Fixed;
    Ref<UiRect> background;  ///< The ring. Its size decides how far a full drag is.
    Ref<UiRect> handle;

    float singleTapTime = 0.1f;  ///< Real seconds. A shorter touch is a tap however far it moved.
    float swipeTime = 0.3f;      ///< Real seconds. A longer touch is a hold.
    float swipeLength = 0.3f;    ///< Quarters of the screen's height. A shorter move is a tap.

    // These carry `input`.
    Event<Vec2> onDown;
    Event<Vec2> onDrag;
    Event<Vec2> onUp;
    Event<Vec2> onSingleTap;
    Event<Vec2> onHold;
    Event<Vec2, Vec2> onSwipe;  ///< From, to.

    Vec2 radius;  ///< Of the ring, in pixels.
    Vec2 input;   ///< The stick's tilt, at most 1 long; for the Input type, the finger's position in pixels.

    /// To be called once it is on its canvas, and again when the type changes.
    void Initialize();
    float GetMaxLenghtInput() const { return radius.x; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    void SwitchedOff() override;
    void MeasureRing();
    void PlaceAt(Vec2 point) const;
    void PlaceAtRest() const;
    void Tilt(Vec2 finger);
    Routine Classify();

    Vec2 backgroundPosition_;  ///< Where the ring rests, from its anchor, so that it holds when the window changes.
    Vec2 pressPosition_;
    Vec2 screenInput_;  ///< The drag so far, in quarters of the screen's height.
    bool isDown_ = false;
    RoutineHandle classifying_;
};

}  // namespace vf

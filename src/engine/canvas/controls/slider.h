#pragma once

#include "engine/canvas/controls/pointer_handler.h"
#include "engine/scene/component.h"

namespace vf {

class Image;
class UiRect;

/// Picks a number by dragging along its rectangle, from left to right.
class Slider : public Component, public PointerHandler {
    VF_TYPE(Slider, Component)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<UiRect> handle;  ///< A child, whose anchor slides.
    Event<float> onValueChanged;

    float Value() const { return Clamp(value_, minValue, maxValue); }
    /// Raises the event if that changes the value.
    void Value(float value);

private:
    void LateStep() override;
    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;
    bool NeedsDrags() const override { return true; }

    float value_ = 0;
};

}  // namespace vf

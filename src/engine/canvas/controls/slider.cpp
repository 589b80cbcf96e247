/*
 * Maps a touch's place along the track to a number, and LateStep maps the number back to the fill
 * and the handle.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Slider) {
    VF_FIELDS(minValue, maxValue, wholeNumbers, fill, handle, onValueChanged);
    type.Field("value", &Slider::value_);
    type.Operation<float>("SetValue", [](Slider& slider, float value) { slider.Value(value); });
}

void Slider::Value(float value) {
    const float before = Value();
    value_ = wholeNumbers ? std::round(value) : value;
    // Both sides are clamped, so going from 10 to 12 with maxValue at 10 raises nothing.
    if (Value() != before) onValueChanged.Invoke(Value());
}

void Slider::LateStep() {
    const float share = InverseLerp(minValue, maxValue, Value());
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchor.min.x = handle->anchor.max.x = share;
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    const Area track = UiRect::AreaOf(node());
    const float x = node().InverseTransformPoint({pointer.position, 0}).x;
    // On a track from -50 to 50, x = 20 is a share of 0.7, or 7 between 0 and 10.
    Value(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, x)));
}

}  // namespace vf

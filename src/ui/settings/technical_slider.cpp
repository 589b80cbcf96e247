/*
 * Stores the value and writes it behind the caption before it tells the listeners, who therefore
 * find prevValue and the label already up to date.
 */
#include "ui/settings/technical_slider.h"

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TechnicalSlider) {
    VF_FIELDS(infoTextUI, slider, prevValue, info, OnChangeValue);
    VF_OPERATIONS(SetValue);
}

void TechnicalSlider::SetValue(float value) {
    prevValue = value;
    infoTextUI->text = Concat(info, " ", value);
    OnChangeValue.Invoke(value);
}

}  // namespace vf

/*
 * Sets the global time scale to a button's value and writes that value, followed by an x, on the
 * label. The label is written only here, so a slow motion started through TimeManager does not
 * show on it.
 */
#include "core/time/time_scale_ui.h"

#include "core/time/time_manager.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"

namespace vf {

VF_DESCRIBE(TimeScaleUI) {
    VF_FIELDS(timeScalePanelGo, timeScaleTextUI);
    VF_OPERATIONS(SetTimeScale, ClickButtonSetTimeScale);
    type.Operation<bool>("isActiveTimeScalePanel", [](Self& self, bool value) { self.isActiveTimeScalePanel(value); });
}

void TimeScaleUI::SetTimeScale(float value) {
    TimeManager::TimeScale(value);
    timeScaleTextUI->text = Concat(value, 'x');
}

void TimeScaleUI::ClickButtonSetTimeScale(float value) {
    Haptics::Play(HapticPreset::Light);
    SetTimeScale(value);
}

}  // namespace vf

/*
 * Fills a bar and writes the amount in one of three forms. The fill is clamped, while
 * SetProgressInt writes its numbers as they come: 7 of 5 fills the bar and reads 7/5.
 */
#include "ui/progress/progress_panel.h"

#include "core/text/convert_format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

// A maximum of 0 or less counts as full, which also avoids dividing by zero.
float Share(float value, float maxValue) { return maxValue > 0 ? Clamp01(value / maxValue) : 1; }

}  // namespace

VF_DESCRIBE(ProgressPanel) {
    VF_FIELDS(progressGo, progressIm, progressTextUi);
    type.Operation<bool>("Active", &ProgressPanel::Active);
}

void ProgressPanel::Active(float value, float maxValue) {
    SetProgress(value, maxValue);
    Active(true);
}

void ProgressPanel::SetProgress(float value, float maxValue) {
    progressIm->fillAmount = Share(value, maxValue);
    progressTextUi->text = ToText(ConvertFormat::Truncate(value));
}

void ProgressPanel::SetProgressRate(float value, float maxValue) {
    progressIm->fillAmount = Share(value, maxValue);
    // 45 of 60 reads 75%. Rounding lets 999 of 1000 read 100% before the maximum turns it into
    // Unlock.
    progressTextUi->text = value >= maxValue ? "Unlock" : Concat(RoundToInt(progressIm->fillAmount * 100), "%");
}

void ProgressPanel::SetProgressInt(int value, int maxValue) {
    progressIm->fillAmount = Share(static_cast<float>(value), static_cast<float>(maxValue));
    progressTextUi->text = Concat(value, "/", maxValue);
}

}  // namespace vf

/*
 * Fills in the shared parts of a training task's display, with ShowCount turning a count and its
 * target into both the text and the bar's width.
 */
#include "game/missions/training_mission_widget.h"

#include "core/text/convert_format.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(TrainingMissionWidget) {
    VF_FIELDS(iconGo, iconsIm, mainTextUI, progressRt, progressRange, progressText);
    VF_OPERATIONS(SetActiveIcon, SetIcon, SetMainText, Progress, Destroy);
}

void TrainingMissionWidget::SetIcon(Texture* icon) {
    for (const Ref<Image>& image : iconsIm) image->sprite = icon;
}

void TrainingMissionWidget::SetMainText(const std::string& text) { mainTextUI->text = text; }

void TrainingMissionWidget::Progress(float fraction) {
    progressRt->Width(static_cast<float>(progressRange.GetValue(fraction)));
}

void TrainingMissionWidget::ShowCount(int currentCount, int taskCount) {
    SetMainText(Format(progressText, ConvertFormat::Number(currentCount), ConvertFormat::Number(taskCount)));
    // Both are cast first, as integer division would turn 3 of 4 into 0 instead of 0.75. The
    // target must not be 0.
    Progress(static_cast<float>(currentCount) / static_cast<float>(taskCount));
}

}  // namespace vf

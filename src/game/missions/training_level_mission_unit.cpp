/*
 * Takes a training task through three looks: counting, waiting for the last step and, once
 * SetFinish is called, finished.
 */
#include "game/missions/training_level_mission_unit.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TrainingLevelMissionUnit) {
    VF_FIELDS(bgGo, progressGo, prefinishText, finishText);
    VF_OPERATIONS(SetFinish, SetActiveBg);
}

void TrainingLevelMissionUnit::Initialize(int currentCount, int taskCount, Texture* icon) {
    // With a target of 5, a count of 4 shows the bar, while 5 hides it and shows prefinishText.
    const bool isCounting = currentCount < taskCount;
    isCounting ? ShowCount(currentCount, taskCount) : SetMainText(prefinishText);
    progressGo->SetActive(isCounting);
    SetIcon(icon);
    // Undoes what SetFinish did, so the widget can go on to another task.
    SetActiveBg(false);
    SetActiveIcon(true);
}

void TrainingLevelMissionUnit::SetFinish() {
    progressGo->SetActive(false);
    SetMainText(finishText);
    SetActiveBg(true);
    SetActiveIcon(false);
}

}  // namespace vf

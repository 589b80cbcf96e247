/*
 * Shows a training task either as a running count with its icon or as complete, with a full bar,
 * completeText and a mark.
 */
#include "game/missions/training_level_mission_old.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TrainingLevelMissionOld) { VF_FIELDS(completeIconGo, completeText); }

void TrainingLevelMissionOld::Initialize(int currentCount, int taskCount, Texture* icon) {
    // A count of 0 towards a target of 0 is complete, so ShowCount is not asked to divide 0 by 0.
    const bool isComplete = currentCount >= taskCount;
    if (isComplete) {
        Progress(1);
        SetMainText(completeText);
    } else {
        ShowCount(currentCount, taskCount);
        SetIcon(icon);
    }
    SetActiveIcon(!isComplete);
    completeIconGo->SetActive(isComplete);
}

}  // namespace vf

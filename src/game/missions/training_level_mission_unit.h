#pragma once

#include "game/missions/training_mission_widget.h"

namespace vf {

/// Shows a training task that has a last step after its count is reached.
class TrainingLevelMissionUnit : public TrainingMissionWidget {
    VF_TYPE(TrainingLevelMissionUnit, TrainingMissionWidget)
public:
    Ref<Node> bgGo;  ///< Shown once it is finished.
    Ref<Node> progressGo;
    std::string prefinishText;  ///< Asks for the last step.
    std::string finishText;

    void Initialize(int currentCount, int taskCount, Texture* icon);
    void SetFinish();
    void SetActiveBg(bool isActive) { bgGo->SetActive(isActive); }
};

}  // namespace vf

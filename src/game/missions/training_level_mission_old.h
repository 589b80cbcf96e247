#pragma once

#include "game/missions/training_mission_widget.h"

namespace vf {

/// Shows how far the training level's task has come, and a mark once it is complete.
class TrainingLevelMissionOld : public TrainingMissionWidget {
    VF_TYPE(TrainingLevelMissionOld, TrainingMissionWidget)
public:
    Ref<Node> completeIconGo;
    std::string completeText;

    void Initialize(int currentCount, int taskCount, Texture* icon);
};

}  // namespace vf

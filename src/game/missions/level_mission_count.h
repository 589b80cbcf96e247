#pragma once

#include "game/missions/mission_tile.h"

namespace vf {

class Label;

/// Counts the dead of a level too crowded to give each enemy a tile.
class LevelMissionCount : public MissionTile {
    VF_TYPE(LevelMissionCount, MissionTile)
public:
    Ref<Label> progressTextUI;
    std::string progressText;  ///< {0} is the number dead, {1} the total.
    int progress = 0;          ///< The total.

    void Initialize(Texture* icon);
    void Initialize(Texture* icon, const std::vector<Event<>*>& deaths);
    void AddDoneHandler(const std::vector<Event<>*>& deaths);
    void AddDoneHandler(Event<>* death);
    void DoneMission() { CurrentProgress(currentProgress_ + 1); }

    int CurrentProgress() const { return currentProgress_; }
    void CurrentProgress(int count);

private:
    int currentProgress_ = 0;
};

}  // namespace vf

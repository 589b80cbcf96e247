#pragma once

#include "game/missions/mission_tile.h"

namespace vf {

/// A bar on a mission tile.
struct MissionParameter {
    Ref<Image> progressIm;

    void SetProgress(float fraction) const;

    VF_RECORD(progressIm)
};

/// One enemy on the mission panel: its face, a mark once it is dead and, for a boss, its health and energy.
class LevelMissionUnit : public MissionTile {
    VF_TYPE(LevelMissionUnit, MissionTile)
public:
    Ref<Node> doneGo;
    std::vector<MissionParameter> missionParameters;

    /// Any of the events may be missing.
    void Initialize(Texture* icon, Event<>* onDead, Event<float>* onFirst = nullptr, Event<float>* onSecond = nullptr);
    void IsDone(bool isDone) { doneGo->SetActive(isDone); }
    void DoneMission() { IsDone(true); }
    void SetParameter(float fraction);
    void SetParameter2(float fraction);
};

}  // namespace vf

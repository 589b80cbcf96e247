/*
 * Drives one tile from up to three events: a death shows the done mark, and two fractions fill the
 * first and second bars.
 */
#include "game/missions/level_mission_unit.h"

#include "engine/canvas/image.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(LevelMissionUnit) {
    VF_FIELDS(doneGo, missionParameters);
    VF_OPERATIONS(IsDone, DoneMission, SetParameter, SetParameter2);
}

void MissionParameter::SetProgress(float fraction) const { progressIm->fillAmount = fraction; }

void LevelMissionUnit::Initialize(Texture* icon, Event<>* onDead, Event<float>* onFirst, Event<float>* onSecond) {
    SetIcon(icon);
    // Nothing followed below hides the mark again, so it has to start hidden.
    IsDone(false);
    Follow(onDead, &LevelMissionUnit::DoneMission);
    Follow(onFirst, &LevelMissionUnit::SetParameter);
    Follow(onSecond, &LevelMissionUnit::SetParameter2);
}

void LevelMissionUnit::SetParameter(float fraction) {
    // A tile built without this bar ignores the fraction.
    if (!missionParameters.empty()) missionParameters[0].SetProgress(fraction);
}

void LevelMissionUnit::SetParameter2(float fraction) {
    if (missionParameters.size() > 1) missionParameters[1].SetProgress(fraction);
}

}  // namespace vf

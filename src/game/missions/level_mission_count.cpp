/*
 * Counts the deaths reported by a set of events and shows them against a total that grows with
 * each event followed.
 */
#include "game/missions/level_mission_count.h"

#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(LevelMissionCount) {
    VF_FIELDS(progressTextUI, progressText);
    VF_OPERATIONS(DoneMission);
}

void LevelMissionCount::Initialize(Texture* icon) {
    SetIcon(icon);
    // Without this, events of the previous set would go on raising the new count.
    UnfollowHandlers();
    progress = 0;
    CurrentProgress(0);
}

void LevelMissionCount::Initialize(Texture* icon, const std::vector<Event<>*>& deaths) {
    Initialize(icon);
    AddDoneHandler(deaths);
}

void LevelMissionCount::AddDoneHandler(const std::vector<Event<>*>& deaths) {
    for (Event<>* death : deaths) AddDoneHandler(death);
}

void LevelMissionCount::AddDoneHandler(Event<>* death) {
    // A missing event adds nothing to the total, so three entries with one null show 0 of 2.
    if (!death) return;
    Follow(death, &LevelMissionCount::DoneMission);
    ++progress;
    CurrentProgress(currentProgress_);
}

void LevelMissionCount::CurrentProgress(int count) {
    currentProgress_ = count;
    progressTextUI->text = Format(progressText, count, progress);
}

}  // namespace vf

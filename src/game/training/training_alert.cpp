/*
 * Works out from saved numbers alone whether the badge shows: the enemies saved as present, plus
 * those that each spawner's timer would have released since its last spawn. Initialize compares
 * the sum with ActiveEnemyCount once, so the badge follows later changes only when Initialize is
 * called again.
 */
#include "game/training/training_alert.h"

#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "core/stats/idle_parameter_data.h"
#include "core/text/convert_format.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr double kNeverSpawned = 10;  ///< A stored time up to this is no date.

bool IsNewDay() {
    const SaveData& save = SaveSystem::ins->save;
    return save.prevTimeGame.day < save.currentTimeGame.day;
}

}  // namespace

VF_DESCRIBE(TrainingAlert) {
    VF_FIELDS(go, parametersCount, parametersLastTime, timeSpawnPd, ActiveEnemyCount);
    VF_OPERATIONS(Initialize);
}

void TrainingAlert::Initialize() {
    double waiting = CurrentCountEnemies();
    for (int id = 0; id < std::ssize(parametersLastTime); ++id) waiting += CountReleasedMeanwhile(id);
    go->SetActive(waiting >= ActiveEnemyCount);
}

int TrainingAlert::CurrentCountEnemies() const {
    double count = 0;
    for (const Ref<Parameter>& alive : parametersCount) count += ConvertFormat::Truncate(alive->GetSave());
    return ConvertFormat::Truncate(count);
}

double TrainingAlert::TimeLastSpawn(int id) const { return parametersLastTime.at(id)->GetSave(); }

float TrainingAlert::timeSpawn() const {
    timeSpawnPd->GetSave();
    return static_cast<float>(timeSpawnPd->Value());
}

double TrainingAlert::CountReleasedMeanwhile(int id) const {
    // Without a usable date, or on a new day, a spawner counts as ActiveEnemyCount enemies, which
    // alone reaches the threshold if no other count is negative.
    if (TimeLastSpawn(id) <= kNeverSpawned || IsNewDay()) return ActiveEnemyCount;
    const double secondsAway = std::abs(TimeLastSpawn(id) - ConvertFormat::DateTimeToTime(Time::Calendar()));
    // Only whole intervals count: 95 seconds at 10 seconds a spawn give 9.
    return std::trunc(secondsAway / timeSpawn());
}

}  // namespace vf

/*
 * Logs booster changes before handing them to LeveledStat, and completes a remote refresh for
 * derived stats.
 */
#include "core/stats/idle_parameter_data.h"

#include "core/stats/describe_leveled_stat.h"

namespace vf {

VF_DESCRIBE(IdleParameterData) {
    DescribeLeveledStat(type);
    VF_FIELDS(remoteId, icon2);
    VF_OPERATIONS(SetMaxLevel, SetStartValue, SetMaxValue, RefreshRemoteData);
}

void IdleParameterData::AddBooster(const IdleBooster& booster) {
    Log("IPD ", id, " Add Booster ", booster.id, " value ", booster.value);
    LeveledStat::AddBooster(booster);
}

void IdleParameterData::RemoveBooster(const std::string& boosterId) {
    LogRemoval(boosterId);
    LeveledStat::RemoveBooster(boosterId);
}

void IdleParameterData::RemoveAlBoosters() {
    // The ids are logged while the list still holds them.
    for (const IdleBooster& booster : boosters) LogRemoval(booster.id);
    LeveledStat::RemoveAlBoosters();
}

void IdleParameterData::LogRemoval(const std::string& boosterId) const {
    Log("IPD ", id, " Remove Booster ", boosterId);
}

void IdleParameterData::RefreshRemoteData() {
    // A stat without a remote value has nothing to refresh, so its listeners are not called.
    if (remoteId.empty()) return;
    GetSave();
    // Comes last, so listeners of OnChangeHandler read the stat as GetSave left it.
    Changed();
}

}  // namespace vf

/*
 * Turns a stat's level and boosters into its value, and keeps the level in the save. GetValue
 * takes the base from GetFunctionValue, multiplies it by BoosterValue and cuts the product to
 * `round` decimals. GetSave and SetSave use `id` as the key, so it must be set before either is
 * called. Setting the level, AddBooster and RemoveBooster report through Changed, which a subclass
 * may override.
 */
#include "core/stats/leveled_stat.h"

#include "core/save/save_system.h"
#include "core/text/convert_format.h"

namespace vf {
namespace {

// Whatever the file says, a level can be upgraded from and counted past.
constexpr int kFirstLevel = 1;
constexpr int kHighestStoredLevel = 1'000'000'000;

}  // namespace

void LeveledStat::Level(int level) {
    // Only the upper end is limited here. GetSave does its own clamping to at least level 1 before
    // it calls this.
    level_ = maxLevel > 0 ? std::min(level, maxLevel) : level;
    Changed();
}

double LeveledStat::GetValue(int level) const {
    return ConvertFormat::RoundNumber(GetFunctionValue(level) * BoosterValue(), round);
}

float LeveledStat::BoosterValue() const {
    float passive = 1;
    float active = 1;
    // Percentages add up within a group, and the two groups multiply: passive 50 and 25 with
    // active 100 give 1.75 * 2 = 3.5. Without boosters the factor is 1.
    for (const IdleBooster& booster : boosters) (booster.isActive ? active : passive) += booster.value / 100;
    return passive * active;
}

bool LeveledStat::isFindBooster(const std::string& boosterId) const {
    return std::ranges::find(boosters, boosterId, &IdleBooster::id) != boosters.end();
}

void LeveledStat::AddBooster(const IdleBooster& booster) {
    if (isFindBooster(booster.id)) {
        SetBoosterValue(booster.id, booster.value);
    } else {
        boosters.push_back(booster);
    }
    Changed();
}

void LeveledStat::SetBoosterValue(const std::string& boosterId, float value) {
    for (IdleBooster& booster : boosters) {
        if (booster.id == boosterId) booster = {boosterId, value, false};
    }
}

void LeveledStat::RemoveBooster(const std::string& boosterId) {
    const auto found = std::ranges::find(boosters, boosterId, &IdleBooster::id);
    // An unknown id removes nothing, but Changed still runs.
    if (found != boosters.end()) boosters.erase(found);
    Changed();
}

void LeveledStat::GetSave() {
    const int stored = ConvertFormat::Truncate(SaveSystem::ins->GetOrAddNumber(id, kFirstLevel));
    Level(std::clamp(stored, kFirstLevel, kHighestStoredLevel));
}

void LeveledStat::SetSave() { SaveSystem::ins->StoreNumber(id, level_); }

void LeveledStat::SetParameter(const std::string& newId, int level) {
    id = newId;
    Level(level);
}

void LeveledStat::SetParameter(const SaveParameterData& parameter) {
    SetParameter(parameter.id, ConvertFormat::Truncate(parameter.value));
}

void LeveledStat::DebugLevelProgres() const {
    for (int level = kFirstLevel; level < toLvl; ++level)
        Log(name, " Lvl ", level, " Value = ", GetFunctionValue(level));
}

}  // namespace vf

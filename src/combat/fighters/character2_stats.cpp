// Character2: its leveled stats, and the upgrade rows that raise them.

#include "combat/fighters/character2.h"
#include "combat/health/mob_parameter.h"
#include "core/stats/idle_parameter_data.h"
#include "game/training/training_game_logic.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {
namespace {

constexpr float kPercent = 100;
/// Power levels from one growth of muscle to the next, when no row says so.
constexpr int kLevelsPerMuscleStep = 3;

float ValueOr(const IdleParameterData* stat, float plain) { return stat ? static_cast<float>(stat->Value()) : plain; }

/// For the stats that InitializeParameters does not load.
float SavedValueOr(IdleParameterData* stat, float plain) {
    // Loads at every read, so the getters built on it need no setup, but each call goes to the
    // save.
    if (stat) stat->GetSave();
    return ValueOr(stat, plain);
}

// Null outside the training scene. The stat is then still loaded, but no level-up is followed.
IdleParameterDataUpgradeItem* RowOf(const IdleParameterData& stat) {
    const TrainingGameLogic* scene = TrainingGameLogic::ins;
    return scene ? scene->characterUpgradeParameterManager->GetUpgradeItem(stat.Id()) : nullptr;
}

}  // namespace

void Character2::InitializeParameters() {
    // Leaving the rows first lets this be repeated without subscribing twice.
    LeaveRows();
    Muscle(Muscle());
    InitializePower();
    InitializeStat(speedPD, &Self::UpdateSpeed, "Speed", Speed());
    InitializeStat(maxEnergyPD, &Self::UpdateEnergy, "MaxEnergy", _maxEnergy);
    InitializeStat(maxLivePD, &Self::UpdateLive, "MaxLive", _maxLive);
    Log("Initialized Parameters");
}

void Character2::InitializePower() {
    if (!powerPD) {
        Muscle(MuscleOfPower());
        Log("Initialize Power ", Power());
        return;
    }
    powerPD->GetSave();
    const auto* row = FollowRow(*powerPD, &Self::UpdatePower);
    // Set before MuscleOfPower is used for the body below.
    powerProgressCount = row ? row->progressCount : kLevelsPerMuscleStep;
    if (row) Log("Initialize POWER level ", powerPD->Level(), "  round ", RoundedPowerLevel(), "  ", MuscleOfPower());
    Muscle(MuscleOfPower());
    Log("Initialize ", powerPD->Id(), " Level ", powerPD->Level());
}

// Ends by calling the level-up handler itself, so setup and level-up share one path: for health
// and energy that is the refill. The stat must be loaded before, as the refill reads its maximum.
void Character2::InitializeStat(IdleParameterData* stat, LevelUpListener onLevelUp, std::string_view plainName,
                                float plainValue) {
    if (stat) {
        stat->GetSave();
        FollowRow(*stat, onLevelUp);
        Log("Initialize ", stat->Id(), " Level ", stat->Level());
    } else {
        Log("Initialize ", plainName, " ", plainValue);
    }
    (this->*onLevelUp)(false);
}

IdleParameterDataUpgradeItem* Character2::FollowRow(const IdleParameterData& stat, LevelUpListener onLevelUp) {
    IdleParameterDataUpgradeItem* row = RowOf(stat);
    if (!row) return nullptr;
    // The first listener applies the new level, the second shows it. Setup calls only the first
    // directly, so a fighter does not celebrate when it appears.
    row->OnLevelUpHandler.Add(this, onLevelUp);
    row->OnLevelUpHandler.Add(this, [this](bool completed) { PlayParameterEffect(completed); });
    followedRows_.emplace_back(row);
    return row;
}

void Character2::LeaveRows() {
    // The list is emptied as it is taken, so a second call does nothing. RemoveAllOf drops both
    // listeners of a row, and rows that are gone are skipped.
    for (const auto& row : std::exchange(followedRows_, {})) {
        if (row) row->OnLevelUpHandler.RemoveAllOf(this);
    }
}

void Character2::DeInitializeParameters() {
    LeaveRows();
    Log("DeInitialized Parameters");
}

void Character2::Live(float value) {
    // Refreshed at every change of health, because a leveled maximum may have grown since the last
    // one.
    mobParameter->maxLive = MaxLive();
    Fighter::Live(value);
    OnLiveHandler2.Invoke(Live(), MaxLive());
}

void Character2::UpdateLive(bool /*completed*/) {
    Live(MaxLive());
    UpdateLive();
}

void Character2::Energy(float value) {
    Fighter::Energy(value);
    // Reads the energy back instead of passing `value` on, so that listeners get what the base
    // setter kept.
    OnEnergyHandler2.Invoke(Energy(), MaxEnergy());
    if (energyPopUpGo) energyPopUpGo->SetActive(Energy() <= 0);
}

float Character2::MaxLive() const { return ValueOr(maxLivePD, _maxLive); }

float Character2::MaxEnergy() const { return ValueOr(maxEnergyPD, _maxEnergy); }

// Without the stat, a `_power` of 100 gives 1, the lower end of the default `_powerRange` and so
// the slimmest body.
double Character2::Power() const { return powerPD ? Fighter::Power() : _power / kPercent; }

float Character2::MuscleOfPower() const {
    return powerPD ? Fighter::MuscleOfPower() : _powerRange.GetInverseValue(static_cast<float>(Power()));
}

// A stat value of 150 gives 1.5 times the normal speed.
float Character2::Speed() const { return ValueOr(speedPD, _speed) / kPercent; }

float Character2::Damage() const { return SavedValueOr(damagePD, _damage); }

float Character2::CriticalChance() const { return SavedValueOr(criticalChancePD, _criticalChance); }

bool Character2::isCriticalChance() const { return CriticalChance() >= static_cast<float>(Rng().Range(0, 101)); }

float Character2::CriticalMultiplier() const {
    // A value of 200 percent doubles: 200 / 100 = 2.
    return SavedValueOr(criticalMultiplierPD, _criticalMultiplier) / kPercent;
}

}  // namespace vf

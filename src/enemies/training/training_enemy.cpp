/*
 * Sets up a training enemy when it starts, gives it place and name for its spawner, and on death
 * leaves coins and removes it after a delay.
 */
#include "enemies/training/training_enemy.h"

#include "combat/health/mob_parameter.h"
#include "core/shop/shop_parameter_data.h"
#include "engine/data/describe.h"
#include "game/training/training_game_logic.h"

namespace vf {
namespace {

constexpr float kSecondsLyingDead = 2;

}  // namespace

VF_DESCRIBE(TrainingEnemy) {
    VF_FIELDS(isDebug, typeEnemy, _EnemyParameter);
    VF_OPERATIONS(DebugLog);
}

void TrainingEnemy::Started() {
    // Called for its side effect: it fills in parameterP before Initialize runs.
    GetEnemyParameter();
    Initialize();
}

MobParameter* TrainingEnemy::GetMobParameter() const { return mobParameter; }

EnemyParameter TrainingEnemy::GetEnemyParameter() {
    // A parameter set in the data is kept; the fighter's own is only the fallback.
    if (!_EnemyParameter.parameterP) _EnemyParameter.parameterP = parameter;
    return _EnemyParameter;
}

Event<>& TrainingEnemy::GetOnDeadHandler() { return mobParameter->onDead; }

void TrainingEnemy::Create(Vec3 position, Vec3 direction, const std::string& name) {
    node().Position(position);
    node().Forward(direction);
    node().Name(name);
}

void TrainingEnemy::Dead() {
    Character2::Dead();
    Energy(0);
    mobParameter->SetLayer("EnemyDO_2");
    if (TrainingGameLogic::ins) TrainingGameLogic::ins->CreateCoinPack(mobParameter->camTargetT->Position());
    CallAfter("Destroy", kSecondsLyingDead);
}

void TrainingEnemy::Destroyed() {
    // The spawner and the level have handlers here, which are dropped before the base class tears
    // down.
    GetOnDeadHandler().RemoveAll();
    Character2::Destroyed();
}

void TrainingEnemy::DebugLog(const std::string& text) const {
    if (isDebug) Log(text);
}

}  // namespace vf

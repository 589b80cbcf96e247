/*
 * Lists the tuning fields for the data description system, in templates that work for any class
 * having those members. Presets and fighters get the members by inheriting the tuning structs, so
 * a field added to a struct needs its name added here once to be described in both.
 */
#pragma once

// The tuning that presets and fighters have in common, declared once for both.

#include "engine/data/describe.h"

namespace vf {

// EnemyFighter calls this itself, so its subclasses need not repeat these fields.
template <class Self>
void DescribeAwareness(TypeBuilder<Self>& type) {
    VF_FIELDS(distanceEye, criticalLive, riskOfDamageAngle, moveDistanceMax);
}

template <class Self>
void DescribeBehavior(TypeBuilder<Self>& type) {
    VF_FIELDS(mindAIRange, isPatrol, patrolDistance, isEyeFollowIdle, speedPatrolMoveRange, speedPatrolRotateRange,
              distancePatrolPointRange, countPatrolCheckDirectionRange, waitPatrolCheckDirectionRange,
              waitPatrolMoveRange, chanceMoveTeleportation, speedPatrolTeleportRotateRange,
              waitChargeTeleportationRange);
    VF_FIELDS(isEyeFollowBattle, countImpactToResetBattleRange, waitRiskRange, waitRiskActionMin, speedBattleMoveRange,
              speedBattleRotateRange, distanceBattleMoveRange, distanceEscapeMoveRange, countBattleCheckDirectionRange,
              waitBattleCheckDirectionRange, waitBattleMoveRange, chanceBattleMoveTeleportation,
              speedBattleChargeEnergyRotateRange, waitBattleChargeEnergyRange);
    VF_FIELDS(countBattleAttackRange, countBattleMoveToAttackRange, attackEnergyRange,
              speedAttackChargeEnergyRotateRange, waitAttackChargeEnergyRange, waitBattleAttackRange,
              waitBattleEndAttackRange, chanceAttackTeleportation);
    VF_FIELDS(chanceSuperAttack, activeSuperAttackForAttack, distanceToPositionSuperAttack, speedSuperAttackMoveRange,
              speedSuperAttackRotateRange);
}

// Separate from DescribeBehavior because Self must also have the FixedAimTuning members, which Bot
// and the preset inherit but EnemyCharacter does not.
template <class Self>
void DescribeFixedAim(TypeBuilder<Self>& type) {
    VF_FIELDS(distanceBattleAttackRange, isFixedAttackTarget, activeFixedTargetAttackRange);
}

}  // namespace vf

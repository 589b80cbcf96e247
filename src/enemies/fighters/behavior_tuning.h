#pragma once

#include "core/studio/ranges.h"

namespace vf {

using Vantor::FloatRange;
using Vantor::IntRange;

// A range is drawn anew at every use. A chance is a percentage. Waits are game seconds, distances metres,
// walking speeds metres a second, and turn rates the fraction of the remaining turn made in a second.

/// What every AI fighter knows about its own danger.
struct AwarenessTuning {
    float distanceEye = 0;        ///< Once it has seen the player, it keeps doing so off screen within this distance.
    float criticalLive = 0;       ///< Below this health it keeps its distance.
    float riskOfDamageAngle = 0;  ///< Degrees to either side of the player's aim that count as the line of fire.
    float moveDistanceMax = 0;    ///< Counts as near the player; farther away it closes in.
};

/// How a fighter that follows a preset patrols and fights.
struct BehaviorTuning {
    FloatRange mindAIRange;  ///< Skill from 0 to 1. It dodges while charging from 0.5, while walking from 0.75.

    bool isPatrol = false;         ///< Otherwise it only looks around.
    float patrolDistance = 0;      ///< Above 0, it stays this close to where it became idle.
    bool isEyeFollowIdle = false;  ///< Without a patrol, it keeps facing the player.
    FloatRange speedPatrolMoveRange;
    FloatRange speedPatrolRotateRange;
    FloatRange distancePatrolPointRange;
    IntRange countPatrolCheckDirectionRange;  ///< Looks between two moves.
    FloatRange waitPatrolCheckDirectionRange;
    FloatRange waitPatrolMoveRange;
    int chanceMoveTeleportation = 0;  ///< That a patrol move is made by firing a ball and teleporting to it.
    FloatRange speedPatrolTeleportRotateRange;
    FloatRange waitChargeTeleportationRange;

    bool isEyeFollowBattle = false;          ///< Only tells on a fighter that plans neither moves nor attacks.
    IntRange countImpactToResetBattleRange;  ///< Hits it shrugs off before it starts its plan over.
    FloatRange waitRiskRange;                ///< Real seconds between two dodges.
    float waitRiskActionMin = 0;             ///< The shortest charge after a dodge.
    FloatRange speedBattleMoveRange;
    FloatRange speedBattleRotateRange;
    FloatRange distanceBattleMoveRange;
    FloatRange distanceEscapeMoveRange;       ///< Takes the other's place while it is critically hurt.
    IntRange countBattleCheckDirectionRange;  ///< Looks between two moves.
    FloatRange waitBattleCheckDirectionRange;
    FloatRange waitBattleMoveRange;  ///< Before a move that no look precedes.
    int chanceBattleMoveTeleportation = 0;
    FloatRange speedBattleChargeEnergyRotateRange;
    FloatRange waitBattleChargeEnergyRange;

    IntRange countBattleAttackRange;        ///< Attacks in a series.
    IntRange countBattleMoveToAttackRange;  ///< Moves between two series.
    IntRange attackEnergyRange;             ///< The least energy of a shot.
    FloatRange speedAttackChargeEnergyRotateRange;
    FloatRange waitAttackChargeEnergyRange;  ///< The shortest charge: the player's time to react.
    FloatRange waitBattleAttackRange;
    FloatRange waitBattleEndAttackRange;
    int chanceAttackTeleportation = 0;  ///< That it follows its own shot.

    int chanceSuperAttack = 0;                ///< That it charges to the full and uses its second weapon.
    float activeSuperAttackForAttack = 0;     ///< The energy fraction above which an attack may turn into one.
    float distanceToPositionSuperAttack = 0;  ///< How close to its super-attack position it must be.
    FloatRange speedSuperAttackMoveRange;
    FloatRange speedSuperAttackRotateRange;
};

/// The part of a preset that only a Bot follows.
struct FixedAimTuning {
    FloatRange distanceBattleAttackRange;     ///< When positive, stands in for the true distance to the player.
    bool isFixedAttackTarget = false;         ///< The aim freezes part of the way through a charge.
    FloatRange activeFixedTargetAttackRange;  ///< The energy fraction at which it does.
};

}  // namespace vf

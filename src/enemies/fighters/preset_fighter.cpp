/*
 * Runs a fighter's idle and battle AIs as routines and gives them the tuning, energy sums and
 * places they work with. Started loads the preset and switches the AI on in idle; the same Think
 * loop serves both states. A change of state means stopping one routine with its Deactive method
 * and starting the other, while currentStateAI tells ResetState which AI must plan anew. Chosen
 * points come from ChooseMove and are then moved clear of obstacles.
 */
#include "enemies/fighters/preset_fighter.h"

#include "combat/actions/weapon_action.h"
#include "combat/health/mob_parameter.h"
#include "combat/weapons/obstacle_clearance.h"
#include "enemies/fighters/battle_ai.h"
#include "enemies/fighters/behavior_fields.h"
#include "enemies/fighters/idle_ai.h"
#include "enemies/fighters/move_choice.h"
#include "engine/scene/next_step.h"

namespace vf {

VF_DESCRIBE(PresetFighter) {
    VF_FIELDS(isDebug, behaviorType, checkObstacleAreaMin, checkObstacleAreaMax, impactWaitTimer, checkMoveDistanceKof,
              patrolPoints, superAttackPositionT);
    DescribeBehavior(type);
    VF_OPERATIONS(ActiveIdle, DeactiveIdle, ActiveBattle, DeactiveBattle, GetBehavior, SetBehavior, ResetWeaponAction);
}

PresetFighter::PresetFighter() : idle_(std::make_unique<IdleAi>(*this)), battle_(std::make_unique<BattleAi>(*this)) {}

// Stands here because unique_ptr can delete the two AIs only where their classes are complete, and
// the header merely declares them.
PresetFighter::~PresetFighter() = default;

void PresetFighter::Started() {
    // The skill comes from the template, so fighters that share a preset can still differ in it.
    SetUp(mindAIRange);
    // The tuning must be in place before ActiveAI, as the AI draws its plans from these ranges. A
    // Custom fighter keeps its own values.
    if (behaviorType != EnemyBehaviorType::Custom) GetBehavior();
    ActiveAI();
}

void PresetFighter::Dead() {
    EnemyFighter::Dead();
    mobParameter->SetLayer("EnemyDO_2");
}

void PresetFighter::ActiveAI() {
    // The flag is set first because Think ends as soon as it finds it false. A repeated call does
    // nothing.
    if (!std::exchange(isActiveAI, true)) ActiveIdle();
}

void PresetFighter::ResetState() {
    currentWaitTimer = impactWaitTimer;
    if (currentStateAI == AIState::Battle) {
        battle_->ResetBattle();
    } else {
        idle_->ResetIdle();
    }
}

// Begin runs once per start of the routine. isFixedUpdateAI is read again on each pass, so a
// change takes effect at the next wait.
template <class Ai>
Routine PresetFighter::Think(Ai& ai) {
    ai.Begin();
    while (isActiveAI) {
        ai.Step();
        co_await NextStep{isFixedUpdateAI};
    }
}

void PresetFighter::ActiveIdle() {
    DebugLog("Active IDLE");
    currentStateAI = AIState::Idle;
    idle_->PatrolAroundHere();
    if (!idleRoutine_.IsRunning()) idleRoutine_ = StartRoutine(Think(*idle_));
}

void PresetFighter::DeactiveIdle() {
    DebugLog("Deactive IDLE");
    idleRoutine_.Stop();
    idle_->Stand();
}

// Leaves the idle routine alone, so the caller stops it first, as IdleAi::Step does.
void PresetFighter::ActiveBattle() {
    DebugLog("Active BATTLE");
    currentStateAI = AIState::Battle;
    battle_->CountImpactsAnew();
    if (!battleRoutine_.IsRunning()) battleRoutine_ = StartRoutine(Think(*battle_));
}

void PresetFighter::DeactiveBattle() {
    DebugLog("Deactive BATTLE");
    battleRoutine_.Stop();
    battle_->Stand();
}

EnemyBehaviorData* PresetFighter::Preset() const {
    return EnemyBehaviorManager::ins ? EnemyBehaviorManager::ins->GetEnemyBehaviorData(behaviorType) : nullptr;
}

void PresetFighter::GetBehavior() {
    if (const EnemyBehaviorData* preset = Preset()) {
        TakeTuning(*preset);
        DebugLog("Get Behavior");
    }
}

void PresetFighter::SetBehavior() {
    if (EnemyBehaviorData* preset = Preset()) {
        GiveTuning(*preset);
        DebugLog("Set Behavior");
    }
}

void PresetFighter::TakeTuning(const EnemyBehaviorData& preset) {
    AwarenessTuning::operator=(preset);
    BehaviorTuning::operator=(preset);
    // Maximum and present amount take the same value, so taking a preset also refills the fighter.
    MaxLive(preset.live);
    Live(preset.live);
    StartEnergy(preset.startEnergy);
}

void PresetFighter::GiveTuning(EnemyBehaviorData& preset) const {
    preset.AwarenessTuning::operator=(*this);
    preset.BehaviorTuning::operator=(*this);
    preset.live = Live();
    preset.startEnergy = StartEnergy();
}

void PresetFighter::ResetWeaponAction(bool isDeactive) {
    DropWeaponCharge(isDeactive);
    DebugLog("Reset Weapon Action");
}

// Energy drops to 0 either way, but without an active weapon nothing changes, energy included.
void PresetFighter::DropWeaponCharge(bool isDeactive) {
    if (WeaponAction* weapon = GetActiveWeaponAction()) {
        if (isDeactive) {
            weapon->Deactive();
            weapon->Active();
        } else {
            weapon->Resset();
        }
        Energy(0);
    }
}

float PresetFighter::TimeMoveBullet(float distance) const {
    const float seconds = distance / SpeedBullet();
    DebugLog("Time Move Bullet ", seconds, "  for Distance ", distance);
    return seconds;
}

float PresetFighter::GetTaskEnergy(float distance) const {
    const float energy = EnergyToReach(distance);
    DebugLog("Task Energy ", energy, "  for Distance ", distance);
    return energy;
}

float PresetFighter::TimeChargeEnergy(float energy) const {
    constexpr float stepChargeEnergy = 1;
    float seconds = 0;
    for (float reached = Energy(); reached < energy; reached += stepChargeEnergy) {
        seconds += stepChargeEnergy / GetChargeEnergySpeed(reached);
    }
    return seconds;
}

float PresetFighter::GetTargetDistance() const {
    const FixedAimTuning* aim = FixedAim();
    const bool isOverridden = aim && aim->distanceBattleAttackRange.RandomValue() > 0;
    return isOverridden ? aim->distanceBattleAttackRange.RandomValue() : DistanceToTarget();
}

bool PresetFighter::IsPositionRiskOfDamage(Vec3 point) const {
    return IsInPlayersAim(point) && GetTargetDistance() < moveDistanceMax && !IsZero(GetPlayerTargetDirection());
}

Vec3 PresetFighter::GetRandomPosition(Vec3 start, float distance) const {
    const Move move = ChooseMove(*this, start, Leash::None, [distance] { return Move{DrawAnyDirection(), distance}; });
    return GetPositionWhithoutObstacle(move.From(start));
}

Vec3 PresetFighter::GetTeleportPosition(Vec3 start, const FloatRange& distanceRange) const {
    // Judged once, so that all redraws follow the same plan.
    const bool isAtRisk = IsPositionRiskOfDamage(BodyPosition());
    const auto flee = [&] { return Move{DrawFleeDirection(*this, isAtRisk), distanceRange.RandomValue()}; };
    const auto dodge = [&] { return Move{DrawDodgeDirection(), distanceRange.RandomValue()}; };
    const auto circle = [&] {
        const float side = Rng().Value() > 0.5f ? 1 : -1;
        const float clumsy = DrawAngle(60, 100);
        const float angle = side * Lerp(clumsy, DrawAngle(45, 135), mindAI);
        return Move{Turned(BodyPosition() - GetTarget(), angle), distanceRange.RandomValue()};
    };

    Move move;
    // Fleeing needs both skill and low health: at mindAI 0.5 a badly hurt fighter still
    // approaches, dodges or circles. Only the last case has the leash, since the first leads away
    // from the player and the second starts out of range.
    if (mindAI > 0.9f && IsCriticalLive()) {
        move = ChooseMove(*this, start, Leash::None, flee);
    } else if (mindAI > 0.25f && DistanceToTarget() > moveDistanceMax) {
        move = ChooseMove(*this, start, Leash::None, [this] { return DrawApproach(*this); });
    } else {
        move = ChooseMove(*this, start, Leash::NearTarget, [&] { return isAtRisk ? dodge() : circle(); });
    }
    const Vec3 point = GetPositionWhithoutObstacle(move.From(start));
    DebugLog("Teloportation Point ", point, "  Start Pos ", start, "     distance ", move.distance, " / ",
             Distance(start, point), " / ", Distance(BodyPosition(), point));
    return point;
}

// The room grows with the fighter: at a local x scale of 2, a limit of -1 becomes -2.
Vec3 PresetFighter::GetPositionWhithoutObstacle(Vec3 point) const {
    const float scale = node().LocalScale().x;
    return ClearOfObstacles(point, checkObstacleAreaMin * scale, checkObstacleAreaMax * scale, layerRayAI);
}

}  // namespace vf

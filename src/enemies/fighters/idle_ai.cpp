/*
 * Steers a fighter through its idle rounds: it turns through a planned number of looks and, if it
 * patrols, walks or teleports to a drawn point. Begin draws the first plan, and Step then carries
 * out one small piece of whichever phase the counters and flags call for. Arrive closes a trip by
 * choosing the next destination and resetting the count, which leads Step back to looking. Seeing
 * the player ends all this, though not while a charge is running.
 */
#include "enemies/fighters/idle_ai.h"

#include "enemies/fighters/move_choice.h"
#include "enemies/fighters/preset_fighter.h"
#include "game/main/game_logic.h"

namespace vf {
namespace {

/// Any fuller and the weapon would hand the hold over to its pair.
constexpr float kFullestCharge = 0.9f;

}  // namespace

void IdleAi::PatrolAroundHere() { startPatrolPosition_ = fighter_.BodyPosition(); }

void IdleAi::Begin() {
    prevPatrolPoint_ = fighter_.patrolPoints.empty() ? fighter_.BodyPosition() : fighter_.patrolPoints[0]->Position();
    prevRandomDirection_ = {};
    Plan();
    // Must come before SetNextDirection, which may draw a teleport at once: with one look planned,
    // 0 >= 1 - 1 holds on the first call.
    moveByTeleport_ = false;
    SetNextDirection();
    ShowPose(fighter_.isPatrol, false);
}

// Draws a destination and a speed although looks come first, because a new count can be complete
// at once and then the move follows directly. The choice between walking and teleporting is left
// to the caller.
void IdleAi::Plan() {
    looks_ = {fighter_.countPatrolCheckDirectionRange.RandomValue()};
    lookDirection_ = GetRandomDirection();
    facing_ = fighter_.GetAnimationDirection();
    destination_ = GetRandomPatrolPoint();
    speedMove_ = fighter_.speedPatrolMoveRange.RandomValue();
    speedRotate_ = fighter_.speedPatrolRotateRange.RandomValue();
}

// Sets a flag for the next Step, so several hits in between cost one new plan. The pause that
// ResetState has set survives, since Plan leaves currentWaitTimer alone.
void IdleAi::ResetIdle() {
    charge_.Cancel();
    mustReplan_ = true;
}

void IdleAi::Step() {
    if (std::exchange(mustReplan_, false)) {
        Plan();
        moveByTeleport_ = Rng().Chance(fighter_.chanceMoveTeleportation);
    }
    if (!IsFreeToAct()) return;
    DropLostCharge();

    if (ShouldFight()) {
        fighter_.DeactiveIdle();
        fighter_.ActiveBattle();
    } else if (!fighter_.isPatrol || !looks_.IsComplete()) {
        LookStep();
    } else if (moveByTeleport_) {
        TeleportToPatrolPoint();
    } else {
        WalkToPatrolPoint();
    }
}

bool IdleAi::ShouldFight() { return fighter_.IsEyeTarget() && GameLogic::ins->isGame && !charge_.isRunning; }

void IdleAi::LookStep() {
    const bool watchesPlayer = fighter_.isEyeFollowIdle && !fighter_.isPatrol;
    if (watchesPlayer || !IsFacing(lookDirection_, 0.1f)) {
        ShowPose(true, false);
        TurnTowards(watchesPlayer ? DirectionToTarget() : lookDirection_);
        return;
    }

    ++looks_.done;
    if (!looks_.IsComplete()) {
        SetNextDirection();
    } else if (fighter_.isPatrol) {
        speedMove_ = fighter_.speedPatrolMoveRange.RandomValue();
        fighter_.currentWaitTimer = fighter_.waitPatrolMoveRange.RandomValue();
        ShowWaitingPose();
        fighter_.DebugLog(moveByTeleport_ ? "Start Move Teleportation Patrol Point" : "Start Move Patrol Point");
    } else {
        SetNextDirection();
        looks_ = {fighter_.countPatrolCheckDirectionRange.RandomValue()};
    }
}

void IdleAi::WalkToPatrolPoint() {
    if (!HasArrived()) {
        WalkStep(DistanceToDestination());
        return;
    }
    fighter_.DebugLog("Move Patrol Point Done");
    Arrive();
}

// Runs anew on each step and finds its phase from charge_: begin, charge while turning, release,
// wait for the shot, jump to it. The released case is tested before the charged one, so a shot in
// flight is not released again.
void IdleAi::TeleportToPatrolPoint() {
    Stand();
    if (!charge_.isRunning) {
        fighter_.DebugLog("Start Charge Teleportation Patrol Point");
        const float energy = fighter_.GetTaskEnergy(2 * DistanceToDestination());
        const float leastSeconds = fighter_.waitChargeTeleportationRange.RandomValue();
        BeginCharge(energy, leastSeconds, fighter_.speedPatrolTeleportRotateRange.RandomValue());
    } else if (charge_.isReleased) {
        if (!HasShotArrived()) return;
        fighter_.DebugLog("Teleportation Patrol Point Done");
        charge_.Cancel();
        TeleportToShot(false);
        Arrive();
    } else if ((IsCharged() && IsFacing(DirectionToDestination(), 1)) || fighter_.EnergyFraction() >= kFullestCharge) {
        fighter_.DebugLog("Set Teleportation Patrol Point");
        Release(DistanceToDestination());
    } else {
        charge_.seconds += fighter_.StepSeconds();
        AimTowards(DirectionToDestination());
        fighter_.DebugLog("Charging Teleportation direction ", facing_);
    }
}

void IdleAi::Arrive() {
    ShowPose(true, false);
    Halt();
    // The finished round still stands in looks_, so this takes the branch that picks a new
    // destination and turns the first look towards it.
    SetNextDirection();
    ResetCheckDirection();
    fighter_.DebugLog("Next Patrol Check Direction ", lookDirection_);
}

void IdleAi::SetNextDirection() {
    fighter_.DebugLog("Next Patrol Check Direction ", lookDirection_);
    // With 3 looks planned, the call after the second one (done is 2) picks the destination, and
    // the third look faces it.
    if (fighter_.isPatrol && looks_.done >= looks_.planned - 1) {
        // The last look before a move is towards where it will go.
        moveByTeleport_ = Rng().Chance(fighter_.chanceMoveTeleportation);
        destination_ = GetRandomPatrolPoint();
        lookDirection_ = DirectionToDestination();
        BeginWalk();
        facing_ = fighter_.GetAnimationDirection();
        fighter_.DebugLog("Next Patrol Point ", destination_);
    } else {
        lookDirection_ = GetRandomDirection();
    }
    speedRotate_ = fighter_.speedPatrolRotateRange.RandomValue();
    fighter_.currentWaitTimer = fighter_.waitPatrolCheckDirectionRange.RandomValue();
}

void IdleAi::ResetCheckDirection() {
    looks_ = {fighter_.countPatrolCheckDirectionRange.RandomValue()};
    if (!looks_.IsComplete()) {
        fighter_.currentWaitTimer = fighter_.waitPatrolCheckDirectionRange.RandomValue();
        return;
    }
    fighter_.currentWaitTimer = fighter_.waitPatrolMoveRange.RandomValue();
    moveByTeleport_ = Rng().Chance(fighter_.chanceMoveTeleportation);
    speedMove_ = fighter_.speedPatrolMoveRange.RandomValue();
}

Vec3 IdleAi::GetRandomPatrolPoint() {
    Vec3 point = DrawPatrolPoint();
    // The previous point is the last one drawn, even if the fighter never went there. A single
    // patrol point fails all 25 redraws and is used again.
    for (int i = 0; i < kMostRedraws && IsZero(point - prevPatrolPoint_); ++i) point = DrawPatrolPoint();
    return prevPatrolPoint_ = point;
}

Vec3 IdleAi::DrawPatrolPoint() const {
    const auto& points = fighter_.patrolPoints;
    const FloatRange& distances = fighter_.distancePatrolPointRange;
    if (!points.empty()) return points[Rng().Range(0, static_cast<int>(points.size()))]->Position();
    // Measured from the fixed start, so trips do not add up to a drift; without patrolDistance
    // they are measured from where the fighter stands.
    if (fighter_.patrolDistance > 0) {
        return fighter_.GetRandomPosition(startPatrolPosition_, Rng().Range(distances.min, fighter_.patrolDistance));
    }
    return fighter_.GetRandomPosition(fighter_.BodyPosition(), distances.RandomValue());
}

}  // namespace vf

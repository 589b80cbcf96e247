/*
 * Runs a fight as repeated rounds of looks, moves and attacks, with one tally for each to tell
 * Step which phase is due. Begin plans the first round; after that each finished move draws the
 * next looks and destination, and the last move draws the attacks or a super attack. ResetBattle
 * only cancels the charge and raises mustReplan_, which the next Step takes up. A move is either a
 * walk or a teleport, where a shot is charged, fired and followed.
 */
#include "enemies/fighters/battle_ai.h"

#include "core/time/time_manager.h"
#include "enemies/fighters/preset_fighter.h"

namespace vf {
namespace {

constexpr float kSkillToDodgeWalking = 0.75f;
// At this fraction of full energy the teleport shot is fired even if the planned energy or the aim
// has not been reached.
constexpr float kFullestTeleportCharge = 0.8f;

}  // namespace

void BattleAi::Begin() {
    prevRandomDirection_ = {};
    waitRisk_ = 0;
    Plan();
    // Walking is only a first setting: SetNextDirection draws again when it prepares the last
    // look, which is at once if no more than one look is planned.
    moveByTeleport_ = false;
    SetNextDirection();
    Stand();
}

void BattleAi::Plan() {
    // Assigning a tally from one number also puts `done` back to 0.
    looks_ = {fighter_.countBattleCheckDirectionRange.RandomValue()};
    facing_ = fighter_.GetAnimationDirection();
    PickDestination();
    // Must follow PickDestination, which points the look at the destination.
    lookDirection_ = GetRandomDirection();
    speedMove_ = fighter_.speedBattleMoveRange.RandomValue();
    speedRotate_ = fighter_.speedBattleRotateRange.RandomValue();
    PlanNextRound();
    isSuperAttack_ = false;
}

void BattleAi::CountImpactsAnew() { impacts_ = {fighter_.countImpactToResetBattleRange.RandomValue()}; }

// With three impacts planned, the first three calls are only counted and the fourth asks for a new
// plan. ResetCheckDirection clears the count after a move, so they must fall between two moves.
void BattleAi::ResetBattle() {
    charge_.Cancel();
    if (impacts_.IsComplete()) {
        CountImpactsAnew();
        mustReplan_ = true;
    } else {
        ++impacts_.done;
    }
}

void BattleAi::Step() {
    // Counted before the pause is checked, so it runs out during pauses and knockdowns too. At a
    // time scale of 0.1 the factor is 10, which undoes the slow motion.
    if (waitRisk_ > 0) waitRisk_ -= fighter_.StepSeconds() * TimeManager::speedAnimTimeScale();
    if (std::exchange(mustReplan_, false)) {
        Plan();
        moveByTeleport_ = fighter_.IsChanceBattleMoveTeleportation();
    }
    if (!IsFreeToAct()) return;
    // Has to come before the test below, where a charge that is no longer held would keep the
    // battle going without a target in sight.
    DropLostCharge();
    TakeUpHandedOverBeam();

    // A running charge is carried through even when the target is out of sight.
    if (fighter_.IsEyeTarget() || charge_.isRunning) {
        BattleStep();
    } else {
        fighter_.DeactiveBattle();
        fighter_.ActiveIdle();
    }
}

void BattleAi::BattleStep() {
    if (isSuperAttack_ && charge_.isReleased) return SuperAttackStep();
    const bool isMoving = !moves_.IsComplete();
    // Looks are taken only while moves remain, or when none were planned. With two looks, one move
    // and three attacks, the looks refilled after the move are passed over and the attacks follow.
    if (!looks_.IsComplete() && (isMoving || moves_.planned <= 0)) {
        LookStep();
    } else if (isMoving) {
        moveByTeleport_ ? TeleportToBattlePoint() : WalkToBattlePoint();
    } else {
        attacks_.IsComplete() ? SkipSeries() : AttackStep();
    }
}

// True when neither moves nor attacks are drawn. The counts are drawn anew on each call, so the
// answer is steady only if each range stays on one side of the limit.
bool BattleAi::IsEyeFollowBattle() const {
    return fighter_.isEyeFollowBattle && fighter_.countBattleMoveToAttackRange.RandomValue() <= 0 &&
           fighter_.countBattleAttackRange.RandomValue() <= 0;
}

void BattleAi::LookStep() {
    // While the eyes follow the target no look is ever completed, so the fighter keeps turning
    // after it.
    if (!IsFacing(lookDirection_, 0.1f) || IsEyeFollowBattle()) {
        ShowPose(true, false);
        TurnTowards(IsEyeFollowBattle() ? Vec2(fighter_.GetTarget() - fighter_.BodyPosition()) : lookDirection_);
        return;
    }

    ++looks_.done;
    if (!looks_.IsComplete()) {
        // A super attack skips this branch and the next: it keeps the speed from
        // SetPositionSuperAttack and sets off without a pause.
        SetNextDirection();
    } else if (!isSuperAttack_) {
        speedMove_ = fighter_.speedBattleMoveRange.RandomValue();
        fighter_.currentWaitTimer = fighter_.waitBattleCheckDirectionRange.RandomValue();
        // Reads the pause, so it must come after the line that sets it.
        ShowWaitingPose();
        fighter_.DebugLog(moveByTeleport_ ? "Start Move Teleportation Point" : "Start Move Point");
    }
}

void BattleAi::WalkToBattlePoint() {
    if (HasArrived()) {
        fighter_.DebugLog("Move Point Done");
        // Must come before EndMove, which may replace the looks and the destination planned here
        // with those of a super attack. A walk that got stuck ends here too and counts as a move.
        PlanNextLooks();
        Halt();
        EndMove("End Move Point");
        return;
    }
    const float distanceLeft = DistanceToDestination();
    if (DodgeIfPathIsAtRisk(kSkillToDodgeWalking)) BeginWalk();
    WalkStep(distanceLeft);
}

// Passes through one stage per step: start the charge, hold it, wait out the flight, then jump.
void BattleAi::TeleportToBattlePoint() {
    Stand();
    if (!charge_.isRunning) {
        BeginTeleportCharge();
    } else if (!charge_.isReleased) {
        ChargeTeleport();
    } else if (HasShotArrived()) {
        fighter_.DebugLog("Teleportation Point Done");
        charge_.Cancel();
        Halt();
        PlanNextLooks();
        TeleportToShot();
        EndMove("End Move Teleportation");
    }
}

void BattleAi::BeginTeleportCharge() {
    fighter_.DebugLog("Start Charge Teleportation Point");
    // A super attack keeps the place it was given.
    if (!isSuperAttack_) PickDestination();
    const float energy = fighter_.GetTaskEnergy(2 * DistanceToDestination());
    const float leastSeconds = fighter_.waitBattleChargeEnergyRange.RandomValue();
    BeginCharge(energy, leastSeconds, fighter_.speedBattleChargeEnergyRotateRange.RandomValue());
    // Set after BeginCharge, which clears it. Release works it out again from the distance at that
    // moment.
    charge_.flightSeconds = fighter_.TimeMoveBullet(DistanceToDestination());
}

void BattleAi::ChargeTeleport() {
    // Right after a dodge it fires as soon as it may, whatever the energy and the aim.
    const bool isReady =
        waitRisk_ > 0 ? charge_.seconds > charge_.leastSeconds : IsCharged() && IsFacing(DirectionToDestination(), 1);
    if (isReady || fighter_.EnergyFraction() >= kFullestTeleportCharge) {
        fighter_.DebugLog("Set Teleportation Point");
        Release(DistanceToDestination());
        return;
    }
    charge_.seconds += fighter_.StepSeconds();
    // The seconds already held are kept, so after a dodge they count towards the new, shorter
    // hold.
    if (DodgeIfPathIsAtRisk(kSkillToDodgeCharging)) {
        charge_.flightSeconds = fighter_.TimeMoveBullet(DistanceToDestination());
        charge_.energy = fighter_.GetTaskEnergy(2 * DistanceToDestination());
        charge_.leastSeconds = HurriedChargeSeconds(fighter_.waitBattleChargeEnergyRange);
    }
    AimTowards(DirectionToDestination());
}

void BattleAi::EndMove(const char* how) {
    ShowPose(true, false);
    ++moves_.done;
    if (isSuperAttack_) {
        moves_.done = moves_.planned;
        fighter_.DebugLog("Set Position SuperAttack Done", destination_);
    }
    if (moves_.IsComplete()) {
        attacks_.planned = fighter_.countBattleAttackRange.RandomValue();
        // The first test keeps the move to the super attack's position from drawing another super
        // attack when it ends. With a position set, one more look and move come before the
        // attacks; without one, the attacks start from here.
        if (!isSuperAttack_ && fighter_.IsChanceSuperAttack()) {
            isSuperAttack_ = true;
            if (fighter_.superAttackPositionT) SetPositionSuperAttack();
        }
    }
    fighter_.DebugLog(how);
}

void BattleAi::SetPositionSuperAttack() {
    moves_ = {1};
    looks_ = {1};
    destination_ = fighter_.superAttackPositionT->Position();
    // Depends on the destination set just above.
    lookDirection_ = DirectionToDestination();
    facing_ = fighter_.GetAnimationDirection();
    speedMove_ = fighter_.speedSuperAttackMoveRange.RandomValue();
    speedRotate_ = fighter_.speedSuperAttackRotateRange.RandomValue();
    fighter_.DebugLog("Set Position SuperAttack ", destination_);
}

void BattleAi::PlanNextLooks() {
    // Runs while the finished round's looks still count as complete, which makes it pick a new
    // destination. After a refill with two or more looks it would only draw a random direction.
    SetNextDirection();
    ResetCheckDirection();
}

void BattleAi::SetNextDirection() {
    fighter_.DebugLog("Next Check Direction ", lookDirection_);
    // With three looks planned, the first two go in random directions and the third towards the
    // next destination.
    if (looks_.done < looks_.planned - 1) {
        lookDirection_ = GetRandomDirection();
    } else {
        moveByTeleport_ = fighter_.IsChanceBattleMoveTeleportation() && !isSuperAttack_;
        PickDestination();
        BeginWalk();
        facing_ = fighter_.GetAnimationDirection();
        fighter_.DebugLog("Next Point ", destination_);
    }
    if (IsEyeFollowBattle()) lookDirection_ = DirectionToTarget();
    speedRotate_ = fighter_.speedBattleRotateRange.RandomValue();
    fighter_.currentWaitTimer = fighter_.waitBattleCheckDirectionRange.RandomValue();
}

void BattleAi::ResetCheckDirection() {
    looks_ = {fighter_.countBattleCheckDirectionRange.RandomValue()};
    impacts_.done = 0;
    // With no looks to take, the move starts next, so its pause, speed and kind are drawn here
    // instead of during the looks.
    if (!looks_.IsComplete()) {
        fighter_.currentWaitTimer = fighter_.waitBattleCheckDirectionRange.RandomValue();
        return;
    }
    fighter_.currentWaitTimer = fighter_.waitBattleMoveRange.RandomValue();
    speedMove_ = fighter_.speedBattleMoveRange.RandomValue();
    moveByTeleport_ = fighter_.IsChanceBattleMoveTeleportation();
}

// At critical health the escape distances replace the usual ones.
Vec3 BattleAi::GetRandomPoint() const {
    const FloatRange& distances =
        fighter_.IsCriticalLive() ? fighter_.distanceEscapeMoveRange : fighter_.distanceBattleMoveRange;
    return fighter_.GetTeleportPosition(fighter_.BodyPosition(), distances);
}

void BattleAi::PickDestination() {
    destination_ = GetRandomPoint();
    lookDirection_ = DirectionToDestination();
}

bool BattleAi::CanDodge(float leastSkill) const { return waitRisk_ <= 0 && fighter_.mindAI >= leastSkill; }

bool BattleAi::DodgeIfPathIsAtRisk(float leastSkill) {
    if (!CanDodge(leastSkill)) return false;
    if (!fighter_.IsPositionRiskOfDamage(fighter_.BodyPosition()) && !fighter_.IsPositionRiskOfDamage(destination_))
        return false;
    // Until this runs out there is no second dodge, and a teleport charge fires on its hold time
    // alone.
    waitRisk_ = fighter_.waitRiskRange.RandomValue();
    PickDestination();
    fighter_.DebugLog("Risk - Next Point ", destination_);
    return true;
}

float BattleAi::HurriedChargeSeconds(const FloatRange& usual) const {
    const float shortest = fighter_.waitRiskActionMin;
    // With a usual time of 2 s, a shortest of 0.5 s and mindAI at 0.375, halfway to 0.75, the hold
    // is 1.25 s. The maximum also lifts a usual time that was drawn below the shortest.
    return std::max(shortest, Lerp(usual.RandomValue(), shortest, fighter_.mindAI / 0.75f));
}

}  // namespace vf

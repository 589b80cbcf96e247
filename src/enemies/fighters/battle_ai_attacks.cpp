/*
 * Runs the attacking half of the battle plan, one step at a time: begin a charge, aim while it
 * fills, release, then wait for the shot to arrive. charge_ carries that progress from step to
 * step, and a super attack uses the same charge_ while isSuperAttack_ is set, so one must be
 * cancelled before the other begins. Finished shots count towards the series, and a finished
 * series or super attack draws the next round of moves and attacks.
 */
#include "enemies/fighters/battle_ai.h"
#include "enemies/fighters/move_choice.h"
#include "enemies/fighters/preset_fighter.h"

namespace vf {
namespace {

/// Any fuller and the weapon would hand the hold over to its pair.
constexpr float kFullestAttackCharge = 0.9f;
/// A fighter that seldom follows its shots never carries energy over, so it need not have any for a super attack.
constexpr int kSeldomFollowsShots = 11;
// Game seconds allowed beyond the computed time to full energy, so that the time limit does not
// cut a super attack's charge short.
constexpr float kSuperChargeMargin = 0.25f;

}  // namespace

void BattleAi::AttackStep() {
    Stand();
    if (isSuperAttack_) {
        SuperAttackStep();
    } else if (!charge_.isRunning) {
        BeginAttack();
    } else if (charge_.isReleased) {
        if (HasShotArrived()) EndAttack();
    } else if (IsCharged() || fighter_.EnergyFraction() >= kFullestAttackCharge) {
        // The charge may be cut short here: with a maximum energy of 100, a shot planned at 95
        // goes off at 90.
        fighter_.DebugLog("Attack");
        Release(fighter_.GetTargetDistance());
    } else {
        ChargeAttack();
    }
}

void BattleAi::BeginAttack() {
    fighter_.DebugLog("Start Charge Attack");
    const float toReach = fighter_.GetTaskEnergy(fighter_.GetTargetDistance());
    // The shot must at least reach the player: if that takes 30, a draw of 20 still charges 30,
    // while a draw of 45 charges 45.
    const float energy = std::max(toReach, static_cast<float>(fighter_.attackEnergyRange.RandomValue()));
    const float leastSeconds = fighter_.waitAttackChargeEnergyRange.RandomValue();
    BeginCharge(energy, leastSeconds, fighter_.speedAttackChargeEnergyRotateRange.RandomValue());
    if (const FixedAimTuning* aim = fighter_.FixedAim()) {
        // If the energy is already past the freezing fraction when the charge begins, AimPoint
        // does not refresh the target, and this one holds for the whole charge.
        fixedTargetAttack_ = fighter_.GetTarget();
        activeFixedTargetAttack_ = aim->activeFixedTargetAttackRange.RandomValue();
    }

    // One that never moves gets no other chance to decide on a super attack.
    if (moves_.planned > 0 || !fighter_.IsChanceSuperAttack()) return;
    // A follow chance of 10 passes here at any energy; from 11 up, the energy fraction must exceed
    // the tuned one.
    if (fighter_.chanceAttackTeleportation < kSeldomFollowsShots ||
        fighter_.EnergyFraction() > fighter_.activeSuperAttackForAttack) {
        isSuperAttack_ = true;
        // SuperAttackStep begins its own charge only when it finds none running.
        charge_.Cancel();
        fighter_.DebugLog("Attack to Set Super Attack");
    }
}

void BattleAi::ChargeAttack() {
    charge_.seconds += fighter_.StepSeconds();
    // Half of the planned energy, not of the maximum: a shot planned at 40 can be hurried once it
    // holds more than 20.
    const bool isHalfCharged = fighter_.Energy() > 0.5f * charge_.energy;
    if (CanDodge(kSkillToDodgeCharging) && isHalfCharged && fighter_.IsPositionRiskOfDamage(fighter_.BodyPosition())) {
        waitRisk_ = fighter_.waitRiskRange.RandomValue();
        // The energy at hand becomes the goal, so only the hurried time is left to wait for before
        // the shot.
        charge_.energy = fighter_.Energy();
        charge_.leastSeconds = HurriedChargeSeconds(fighter_.waitAttackChargeEnergyRange);
        fighter_.DebugLog("Risk - Attack ", destination_);
    }
    AimTowards(FlatDirection(fighter_.BodyPosition(), AimPoint()));
}

// The aim freezes simply by no longer refreshing fixedTargetAttack_. Without fixed-aim tuning it
// is refreshed on every call, so the fighter tracks the player until release.
Vec3 BattleAi::AimPoint() {
    const FixedAimTuning* aim = fighter_.FixedAim();
    const bool isFrozen = aim && aim->isFixedAttackTarget && fighter_.EnergyFraction() > activeFixedTargetAttack_;
    if (!isFrozen) fixedTargetAttack_ = fighter_.GetTarget();
    return fixedTargetAttack_;
}

void BattleAi::EndAttack() {
    fighter_.DebugLog("Attack Done");
    Halt();
    charge_.Cancel();
    ++attacks_.done;
    // Unless the weapon forgets its shot, the next hold teleports the fighter to it.
    const bool followsShot = fighter_.IsChanceAttackTeleportation();
    if (!followsShot) fighter_.ResetWeaponAction(false);

    if (attacks_.IsComplete()) {
        EndSeries(followsShot);
        return;
    }
    const FloatRange& pause = fighter_.waitBattleAttackRange;
    // Following a shot takes the shortest pause: a range of 1 to 3 seconds gives 1.
    fighter_.currentWaitTimer = followsShot ? pause.min : pause.RandomValue();
    fighter_.DebugLog("Next Attack");
}

void BattleAi::EndSeries(bool followsShot) {
    fighter_.currentWaitTimer = fighter_.waitBattleEndAttackRange.RandomValue();
    // The new round is drawn first because the test below asks about its moves, not those of the
    // finished round.
    PlanNextRound();
    if (moves_.planned > 0 || looks_.planned >= 1) {
        PlanNextLooks();
        ShowWaitingPose();
        if (followsShot && moveByTeleport_) {
            // Pressing and letting go within one step is the hold that takes the fighter to its
            // shot, and its drag already points to the destination.
            fighter_.ActiveHold({});
            fighter_.DeactiveHold(fighter_.DragInput(DirectionToDestination()));
        } else if (followsShot) {
            TeleportToShot();
        }
        fighter_.DebugLog("End Attacks - Set Move");
    }
    fighter_.DebugLog("End Attacks ", fighter_.currentWaitTimer);
}

// Goes on to a new round like EndSeries, but sets no wait itself and follows no shot.
void BattleAi::SkipSeries() {
    PlanNextRound();
    PlanNextLooks();
    ShowWaitingPose();
    fighter_.DebugLog("End Attacks 2");
}

void BattleAi::PlanNextRound() {
    // Assigning a whole tally also clears the count of those done.
    moves_ = {fighter_.countBattleMoveToAttackRange.RandomValue()};
    attacks_ = {fighter_.countBattleAttackRange.RandomValue()};
}

void BattleAi::SuperAttackStep() {
    if (!charge_.isRunning) {
        BeginSuperAttack();
    } else if (charge_.isReleased && fighter_.Energy() > 0) {
        // isReleased means here that charging is over, not that the finger is up: the beam follows
        // the player until the energy is spent.
        AimTowards(DirectionToTarget());
    } else if (charge_.isReleased) {
        fighter_.DeactiveHold(fighter_.DragInput(DirectionToDestination()));
        EndSuperAttack();
        fighter_.DebugLog("End Super Attack");
    } else if (fighter_.Energy() < charge_.energy && charge_.seconds <= charge_.leastSeconds) {
        // leastSeconds works as an upper limit here: the charge ends when either the energy is
        // full or the time is up.
        charge_.seconds += fighter_.StepSeconds();
        AimTowards(DirectionToTarget());
    } else {
        // The finger stays down: at full charge the weapon itself hands the hold to its pair.
        fighter_.DebugLog("Set Super Attack");
        charge_.isReleased = true;
    }
}

bool BattleAi::TakeUpHandedOverBeam() {
    if (charge_.isRunning) return false;
    const WeaponAction* weapon = fighter_.GetActiveWeaponAction();
    if (!weapon || weapon == fighter_.weaponActionGroup0.get() || !weapon->isActiveAction) return false;
    isSuperAttack_ = true;
    facing_ = fighter_.GetAnimationDirection();
    // Starting out as released skips the position check and the charging, so SuperAttackStep goes
    // straight to aiming. The assignment resets the other fields, hence the turn rate comes after
    // it.
    charge_ = {.isRunning = true, .isReleased = true};
    charge_.turnRate = fighter_.speedAttackChargeEnergyRotateRange.RandomValue();
    return true;
}

void BattleAi::BeginSuperAttack() {
    const Node* place = fighter_.superAttackPositionT;
    if (place && Distance(fighter_.BodyPosition(), place->Position()) > fighter_.distanceToPositionSuperAttack) {
        fighter_.DebugLog("End Super Attack for No Position");
        // Giving up also draws a new round, so the fighter does not retry from the same spot on
        // the next step.
        EndSuperAttack();
        return;
    }
    fighter_.DebugLog("Start Charge Super Attack");
    const float seconds = fighter_.TimeChargeEnergy(fighter_.MaxEnergy()) + kSuperChargeMargin;
    BeginCharge(fighter_.MaxEnergy(), seconds, fighter_.speedAttackChargeEnergyRotateRange.RandomValue());
}

void BattleAi::EndSuperAttack() {
    charge_.Cancel();
    PlanNextRound();
    if (moves_.planned >= 1) {
        PlanNextLooks();
        ShowWaitingPose();
        fighter_.DebugLog("Next Check Direction ", lookDirection_);
    }
    fighter_.currentWaitTimer = fighter_.waitBattleAttackRange.RandomValue();
    isSuperAttack_ = false;
}

}  // namespace vf

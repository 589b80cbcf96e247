/*
 * Drives a grunt through moving, waiting and attacking. UpdateLive takes it towards target1 until
 * it arrives or isAction is raised; then it waits, turns to target2 and sets off the attack's
 * animation. That animation calls back into ShotAnimAction and EndShotAnimAction, and EndShotTimer
 * finishes a gun's attack with a new waypoint. isAction and isDoneRotareTarget describe one attack
 * between them, so ClearAction lowers both together.
 */
#include "enemies/simple/enemy_default.h"

#include "combat/health/mob_parameter.h"
#include "core/context/core_game_logic.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {
namespace {

constexpr float kArrived = 0.25f;  // metres
constexpr float kOnTarget = 1;     // degrees
constexpr float kFlinchSeconds = 0.5f;
constexpr float kCorpseSeconds = 2.5f;
// One that stands still waits between two attacks, since it has no way to walk.
constexpr float kShortestRest = 1;
constexpr float kLongestRest = 2.5f;

}  // namespace

VF_DESCRIBE(EnemyDefault) {
    VF_FIELDS(typeAction, typeMove, speedFly, shootMoveSpeedKof, onShotAction);
    VF_OPERATIONS(SetTypeMove, SetTypeAction, ShotAnimAction, EndShotAnimAction, EndShotTimer, ResetAction);
    VF_OPERATIONS(DeactiveShotAction, DeactiveFlyAction, DeactiveShieldAction, PlayerDead, BossDead);
}

void EnemyDefault::Initialize() {
    SetTypeMove(typeMove);
    SetTypeAction(typeAction);
    WaypointWalker::Initialize();
}

void EnemyDefault::SetTypeMove(TypeEnemyMove type) {
    typeMove = type;
    anim->SetBool("isFly", IsFlying());
}

void EnemyDefault::SetTypeAction(TypeEnemyAction type) {
    typeAction = type;
    anim->SetBool("isRifle", type == TypeEnemyAction::Shot);
    anim->SetBool("isShield", type == TypeEnemyAction::Shield);
    TargetWaypoint();
    RefreshPrewDistance();
}

void EnemyDefault::StartAction() {
    // Sets the action it already has for the sake of the side effects: the animator flags and a
    // fresh waypoint.
    SetTypeAction(typeAction);
    isAction = false;
    isStartAction = true;
}

void EnemyDefault::UpdateLive() {
    // A flyer is updated even before StartAction, because Wait is what keeps it hovering at
    // target1. A grunt on foot does nothing until then.
    if (!IsStanding() || !(isStartAction || IsFlying())) return;
    if (isMove) MeasureWayTo(IsFlying() ? target1 : Flattened(target1));
    if (WantsToMove()) {
        Move();
    } else {
        Wait();
    }
    if (isRotate) TurnToTarget(node().Up(), !IsFlying() && !isAction);
}

// Only an armed grunt of type Stay holds its post; an unarmed one walks to its waypoints.
bool EnemyDefault::WantsToMove() const {
    // A flinch (isMove off) leaves its distance where it was, but it walks on.
    const bool holdsPost = typeMove == TypeEnemyMove::Stay && IsArmed();
    // The arrival distance grows with the body: at a scale of 2 it is 0.25 * 2 = 0.5 metres.
    return isStartAction && !isAction && !holdsPost && distance >= kArrived * node().LocalScale().z &&
           CoreGameLogic::coreIns->GetIsGame();
}

void EnemyDefault::Move() {
    if (anim->GetBool("isMove")) {
        if (!IsFlying()) return Walk(speedMove * (typeAction == TypeEnemyAction::Shot ? shootMoveSpeedKof : 1));
        FlyTowards(target1);
        // Noted on every frame of free flight, so that an inflated or dissolving flyer is held at
        // the last such place by the branch below.
        prevPosition_ = node().Position();
        AnalizeMovePosition();
    } else if (!isInflateDisolve) {
        // The flag goes up first, and movement starts on a later frame that finds it set.
        anim->SetBool("isMove", true);
        SetFaceEmotion(TypeFace::Angry);
        RefreshPrewDistance();
    } else if (IsFlying()) {
        FlyTowards(prevPosition_);
        RefreshPrewDistance();
    }
}

void EnemyDefault::Wait() {
    if (IsFlying()) {
        FlyTowards(target1);
        RefreshPrewDistance();
    } else {
        Halt();
    }
    anim->SetBool("isMove", false);
    if (isStartAction) AttackOnceTurned();
}

void EnemyDefault::FlyTowards(Vec3 point) {
    // Full speed from 1 metre away, and less in proportion when nearer: with speedFly at 3, a
    // flyer 0.25 metres off gets 0.75 metres per second before Hurry.
    rb->Velocity(ClampLength(point - node().Position(), 1) * speedFly * Hurry());
}

void EnemyDefault::AttackOnceTurned() {
    // A flyer stays upright too, so only the angle about its own up counts.
    angle = Angle(Flattened(target2) - node().Position(), node().Forward());
    // isDoneRotareTarget keeps the trigger from being set again on each frame that the grunt goes
    // on facing its target.
    if (!isAction || isDoneRotareTarget || angle >= kOnTarget) return;
    isDoneRotareTarget = true;
    // A flyer without a gun does not attack: once turned, it drops the action and picks another
    // waypoint.
    if (IsFlying() && typeAction != TypeEnemyAction::Shot) {
        TargetWaypoint();
        ClearAction();
    } else {
        anim->SetTrigger("Action_0");
    }
}

void EnemyDefault::ShotAnimAction() {
    // The hidden skeleton plays on while the body lies limp.
    if (IsStanding()) onShotAction.Invoke(target2);
}

void EnemyDefault::EndShotAnimAction() {
    // A grunt that moves ends its attack at once, as the way to the next waypoint is pause enough.
    if (typeMove != TypeEnemyMove::Stay) return EndShotTimer();
    RestartDelay("EndShotTimer", Rng().Range(kShortestRest, kLongestRest));
}

void EnemyDefault::EndShotTimer() {
    // The call may come late, when the attack has been cleared or the gun lost, and must not
    // disturb what the grunt does by then. A shield's attack is not ended here either.
    if (!isAction || typeAction != TypeEnemyAction::Shot) return;
    TargetWaypoint();
    ClearAction();
}

void EnemyDefault::UpdateDisolveInflate() {
    WaypointWalker::UpdateDisolveInflate();
    // If the shot's closing event was lost during the affliction, isAction would stay raised and
    // WantsToMove would keep refusing. So the attack is closed from here.
    if (!isInflateDisolve && typeAction == TypeEnemyAction::Shot && isAction && isDoneRotareTarget) {
        EndShotAnimAction();
    }
}

void EnemyDefault::SetImpact(float type) {
    WaypointWalker::SetImpact(type);
    isMove = false;
    // Another hit within the half second starts it over, so the flinch ends 0.5 seconds after the
    // last hit.
    RestartDelay("EndImpact", kFlinchSeconds);
}

void EnemyDefault::EndImpact() {
    isMove = true;
    ResetAction();
}

void EnemyDefault::RestartDelay(std::string_view operation, float seconds) {
    CancelCalls(operation);
    CallAfter(operation, seconds);
}

void EnemyDefault::ResetAction() {
    if (!mobParameter->isLive()) return;
    if (IsArmed()) {
        EndShotAnimAction();
    } else {
        SetFaceEmotion(TypeFace::Angry);
        ClearAction();
    }
    RefreshPrewDistance();
}

void EnemyDefault::DeactiveShotAction() {
    // A shot event that the animation still sends afterwards reaches no weapon.
    onShotAction.RemoveAll();
    // A flyer that loses its gun keeps flying; only one that stood at its post changes to walking.
    if (typeMove == TypeEnemyMove::Stay) SetTypeMove(TypeEnemyMove::Walk);
    SetTypeAction(TypeEnemyAction::Default);
    ClearAction();
}

// The argument is what the grunt still carries: losing the flying prop leaves typeAction as it
// was, losing the shield leaves Default.
void EnemyDefault::GoOnFoot(TypeEnemyAction action) {
    SetTypeMove(TypeEnemyMove::Walk);
    SetTypeAction(action);
    ClearAction();
}

// One that cannot get on is killed, so it does not stay behind out of reach.
void EnemyDefault::Stuck() { mobParameter->live(0); }

void EnemyDefault::Dead() {
    WaypointWalker::Dead();
    CallAfter("Destroy", kCorpseSeconds);
}

}  // namespace vf

/*
 * Moves a character towards target1 while turning it to face target2. MeasureWayTo has to come
 * before Walk and TurnToTarget, since both work from the distance it stores. Walk also feeds the
 * stuck check, which calls the derived class's Stuck when that distance has hardly changed over a
 * set time.
 */
#include "enemies/simple/waypoint_walker.h"

#include "combat/health/mob_parameter.h"
#include "enemies/simple/move_point.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {
namespace {

constexpr float kHurry = 5;

}  // namespace

VF_DESCRIBE(WaypointWalker) {
    VF_FIELDS(typeEnemy, isBoss, isMove, isRotate, isAction, speedMove, speedRotate, distanceSpeed);
    VF_FIELDS(movePoint, routeT, target1, target2, timeUpdateDistance, distanceDelta, distanceEnabledAnalize);
    VF_OPERATIONS(AnalizeMovePosition, RefreshPrewDistance);
}

void WaypointWalker::Initialize() {
    // As a child, the waypoint would move along with the walker and keep its offset, so it could
    // not be reached. Under the walker's own parent it stays put.
    if (routeT) routeT->SetParent(node().Parent());
    SetFaceEmotion(TypeFace::Default);
    isAction = false;
    CharacterOld::Initialize();
    SetTypeMoveAnim();
}

void WaypointWalker::SetTarget(Vec3 destination, Vec3 lookedAt) {
    target1 = destination;
    target2 = lookedAt;
}

void WaypointWalker::UpdateDisolveInflate() {
    if (isMove) CharacterOld::UpdateDisolveInflate();
    isInflateDisolve = Inflate() > 0 || Disolve() > 0;
}

void WaypointWalker::Dead() {
    CharacterOld::Dead();
    if (movePoint) movePoint->isLock = false;
}

Vec3 WaypointWalker::GetRandomPoint() {
    if (!movePoint) return node().Position();
    movePoint->isLock = false;
    return movePoint->node().Position();
}

void WaypointWalker::TargetWaypoint() { target1 = target2 = GetRandomPoint(); }

Vec3 WaypointWalker::Flattened(Vec3 point) const {
    return node().Position() + ProjectOnPlane(point - node().Position(), node().Up());
}

void WaypointWalker::MeasureWayTo(Vec3 goal) {
    currentTarget1_ = goal;
    distance = Distance(node().Position(), goal);
}

float WaypointWalker::Hurry() const { return distance > distanceSpeed ? kHurry : 1; }

void WaypointWalker::Walk(float speed) {
    SetGroundVelocity(node().Forward() * speed * Hurry());
    AnalizeMovePosition();
}

void WaypointWalker::SetGroundVelocity(Vec3 velocity) { rb->Velocity({velocity.x, rb->Velocity().y, velocity.z}); }

void WaypointWalker::TurnToTarget(Vec3 up, bool mayAvoid) {
    Vec3 direction = Flattened(target2) - node().Position();
    const bool isGoalBeyondRays = distance >= kNearGoal && avoidngDistance < distance + avoidingRayOffset.x;
    if (mayAvoid && isAvoiding && isGoalBeyondRays && !isInflateDisolve) {
        direction = GetAvoidingObstaclesCorrection(direction);
    }
    angle = Angle(direction, node().Forward());
    if (angle <= 0) return;
    // At speedRotate 10 and a frame of 0.02 seconds it turns a fifth of what is left, 18 of 90
    // degrees, so the turn slows as it closes in.
    node().Rotation(RotateTowards(node().Rotation(), LookRotation(direction, up), angle * Time::Delta() * speedRotate));
}

void WaypointWalker::AnalizeMovePosition() {
    if (distance <= distanceEnabledAnalize) return;
    currentTimeUpdateDistance_ += Time::Delta() * Time::Scale();
    if (currentTimeUpdateDistance_ <= timeUpdateDistance) return;
    currentTimeUpdateDistance_ = 0;
    // The mark moves only on progress, so slow steps add up over several checks. From 6 metres
    // with a delta of 0.1, 5.95 calls Stuck and 5.8 becomes the new mark. Moving away counts as
    // progress too.
    if (std::abs(prevDistance_ - distance) > distanceDelta) {
        prevDistance_ = distance;
    } else {
        Stuck();
    }
}

// Starts a fresh window for the goal last given to MeasureWayTo, which may differ from target1.
void WaypointWalker::RefreshPrewDistance() {
    prevDistance_ = Distance(node().Position(), currentTarget1_);
    currentTimeUpdateDistance_ = 0;
}

}  // namespace vf

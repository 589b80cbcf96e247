// How CameraManager follows its target, frames a fight and keeps inside the level.

#include "combat/health/mob_parameter.h"
#include "core/camera/camera_manager.h"
#include "core/time/time_manager.h"
#include "engine/scene/next_step.h"
#include "engine/scene/world.h"

namespace vf {
namespace {

constexpr float kDragTurnSpeed = 10;
/// Shorter ways have no direction.
constexpr float kNoDirection = 1e-5f;

/// How far `offset` reaches beyond `reach` on either side of zero.
float Excess(float offset, float reach) { return offset - Clamp(offset, -reach, reach); }

/// A view too large for its limits rests in their middle.
float KeepInside(float centre, float halfExtent, float low, float high) {
    // With limits 0 and 10, a half extent of 3 keeps the centre from 3 to 7, while one of 6 cannot
    // fit and gives 5.
    return high - low < 2 * halfExtent ? (low + high) / 2 : Clamp(centre, low + halfExtent, high - halfExtent);
}

}  // namespace

void CameraManager::ActiveFollow(Node* target, float speed) {
    speedPosition = speed;
    SetFollow(target);
    StartFollowing();
}

void CameraManager::ActiveFollow(Vec3 point, float speed) {
    speedPosition = speed;
    SetFollow(point);
    StartFollowing();
}

void CameraManager::SetFollow(Vec3 point) {
    // GetFollowPosition prefers a node, so an old target would hide the new point.
    followT = nullptr;
    followNextPosition = point;
}

Vec3 CameraManager::GetFollowPosition() const { return followT ? followT->Position() : followNextPosition; }

void CameraManager::SetParentPosition(Vec3 point) {
    node().Position(point);
    // The goal moves along with the rig, or the next step would pull it back. This also lets go of
    // a followed node.
    if (isFollow()) SetFollow(point);
}

void CameraManager::SetCurrentPositionToFollow() {
    // Jumps without easing and ignores the look-ahead, the group and the dead zone.
    node().Position(isPositionLimit ? ClampPositionParentLimit(GetFollowPosition()) : GetFollowPosition());
}

void CameraManager::ActiveFollowRotation(Node* target, float speed) {
    speedRotation = speed;
    SetFollowRotation(target);
    // One routine eases both position and direction, so this also sets the rig moving towards its
    // follow position.
    StartFollowing();
}

void CameraManager::ActiveFollowRotation(Vec3 direction, float speed) {
    speedRotation = speed;
    SetFollowRotation(direction);
    StartFollowing();
}

void CameraManager::SetFollowRotation(Vec3 direction) {
    followRotationT = nullptr;
    followNextRotation = direction;
}

void CameraManager::SetCurrentRotationToFollow() {
    if (followRotationT) {
        node().Rotation(followRotationT->Rotation());
    } else {
        SetParentDirection(followNextRotation);
    }
}

void CameraManager::IsDynamicMove(bool isDynamic) {
    isDynamicMove_ = isDynamic;
    // Overwrites the five switches, including values that were set one by one.
    isFollowOffsetPosition = isFollowMob = isFollowDistance = isMoveCameraWithoutArea = isPositionLimit = isDynamic;
}

void CameraManager::AddFollowMob(MobParameter* mob) {
    std::erase(followMobs, nullptr);
    if (std::ranges::count(followMobs, mob, &Ref<MobParameter>::get) == 0) followMobs.emplace_back(mob);
}

void CameraManager::RemoveFollowMob(const MobParameter* mob) {
    std::erase_if(followMobs, [mob](const MobParameter* member) { return !member || member == mob; });
}

Vec3 CameraManager::Average(const std::vector<Ref<MobParameter>>& mobs) {
    std::vector<Ref<Node>> targets;
    for (const Ref<MobParameter>& mob : mobs) targets.push_back(mob->camTargetT);
    return Average(targets);
}

void CameraManager::StartFollowing() {
    // A running routine reads the new target and speed at its next step, so a second one would
    // only move the rig twice.
    if (!isFollow()) following_ = StartRoutine(Follow());
}

Routine CameraManager::Follow() {
    for (;;) {
        FollowStep(TimeManager::GetDeltaTime());
        // The kind of step is read at each wait, so it can change while the camera follows.
        co_await NextStep{isPhysicTime};
    }
}

void CameraManager::FollowStep(float seconds) {
    // Gives the share of the remaining way to cover: a speed of 10 over 0.02 seconds covers a
    // fifth of it. Without delay it covers the whole.
    const auto easing = [&](float speed) { return isNoDelay ? 1 : speed * seconds; };

    const Framing framing = FrameTarget();
    // Limits are applied last, so neither the look-ahead nor the group can carry the goal past
    // them.
    const Vec3 goal = isPositionLimit ? ClampPositionParentLimit(framing.point) : framing.point;
    node().Position(Lerp(node().Position(), goal, easing(speedPosition)));

    // When sliding is off the goal is zero, so an earlier slide eases away.
    const Vec3 slide = isFollowDistance ? DistancePosition(framing.span) : Vec3();
    distanceT->LocalPosition(Lerp(distanceT->LocalPosition(), slide, speedMoveDistance * seconds));

    const Vec3 direction = followRotationT ? followRotationT->Forward() : followNextRotation;
    node().Forward(Lerp(node().Forward(), direction, easing(speedRotation)));
}

CameraManager::Framing CameraManager::FrameTarget() const {
    // Between physics steps a body is drawn short of where it is, and the camera must keep time with the picture.
    const Vec3 target = followT && !world().GetClock().inPhysicsStep ? followT->DrawnPosition() : GetFollowPosition();

    Framing framing;
    // A group takes precedence over the plain look-ahead, which still serves while the list is
    // empty.
    if (isFollowMob && !followMobs.empty()) {
        framing = FollowMob(target);
    } else if (isFollowOffsetPosition) {
        framing = {target + followPositionOffset / 2.0f, Length(followPositionOffset)};
    } else {
        return {isMoveCameraWithoutArea ? CameraPositionWithoutArea(target) : target};
    }
    if (isMoveCameraWithoutArea) {
        // The more there is to show, the less the dead zone holds.
        const float urgency = (framing.span + Distance(framing.point, node().Position())) / GetWidthView();
        // A span of 4 metres framed 1 metre away in a view 10 metres wide gives 0.5, halfway
        // between the dead zone's answer and the full framing.
        framing.point = Lerp(CameraPositionWithoutArea(framing.point), framing.point, urgency);
    }
    return framing;
}

CameraManager::Framing CameraManager::FollowMob(Vec3 target) const {
    // The box starts with the player and the look-ahead point, so enemies can only enlarge it.
    Vec3 low = glm::min(target, target + followPositionOffset);
    Vec3 high = glm::max(target, target + followPositionOffset);
    for (const Ref<MobParameter>& mob : followMobs) {
        if (!mob) continue;
        low = glm::min(low, mob->camTargetT->Position());
        high = glm::max(high, mob->camTargetT->Position());
    }
    const float span = std::max(high.x - low.x, high.y - low.y);
    const Vec3 lookAhead = target + followPositionOffset / 2.0f;

    // When not everyone fits, the centre gives way towards the player by all that does not fit, and may pass the
    // look-ahead point; as the group's centre gets farther off, the camera returns to the player.
    Vec3 centre(Vec2(low + high) / 2.0f, target.z);
    const float overflow = span - GetWidthView();
    const Vec3 giveWay = lookAhead - centre;
    // With the player at 0, no look-ahead, an enemy at 14 and a view of 10, the centre of 7 gives
    // way by 4 to 3. The length check avoids dividing by zero.
    if (overflow > 0 && Length(giveWay) > kNoDirection) centre += giveWay / Length(giveWay) * overflow;
    // Continuing that example, a `distancefollowMob` of 6 makes the share 0.5 and the result 1.5.
    return {Lerp(centre, lookAhead, Distance(target, centre) / distancefollowMob), span};
}

Vec3 CameraManager::CameraPositionWithoutArea(Vec3 point) const {
    const Vec3 offset = point - node().Position();
    // Inside the radius this returns the rig's own position, so it rests. A point 5 metres off
    // with a radius of 2 moves the goal by 3.
    if (isWithoutAreaRadius) return point - ClampLength(offset, cameraMoveArea.x);
    return node().Position() + Vec3(Excess(offset.x, cameraMoveArea.x), Excess(offset.y, cameraMoveArea.y), offset.z);
}

Vec2 CameraManager::CameraViewArea() const {
    const float halfView = GetWidthView() / 2;
    const float halfLevel = (std::abs(limitRect.left) + std::abs(limitRect.right)) / 2;
    // A view at least as wide as the level uses half the level. Otherwise a half view of 8, an
    // area of 4 and a value of 0.5 give 6.
    return {halfView < halfLevel ? Lerp(halfView, cameraViewArea.x, cameraViewAreaValue.x) : halfLevel,
            Lerp(halfView, cameraViewArea.y, cameraViewAreaValue.y)};
}

Vec3 CameraManager::ClampPositionParentLimit(Vec3 point) const {
    const Vec2 area = CameraViewArea();
    return {KeepInside(point.x, area.x, limitRect.left, limitRect.right),
            KeepInside(point.y, area.y, limitRect.down, limitRect.top), point.z};
}

Vec3 CameraManager::DistancePosition(float span) const {
    const float width = span + distanceWigthKof;
    const float poseDistance = Distance(node().Position(), poseT->Position());
    // Negative slides back: if the width needs 25 metres and the pose gives 20, the slide is -5,
    // and a `distanceMin` of -3 then stops it at -3.
    const float slide = width > cameraWigthView ? poseDistance - GetMathDistanceView(width) : 0;
    return {Vec2(distanceT->LocalPosition()), Clamp(slide, distanceMin, distanceMax)};
}

void CameraManager::StartRotateCamera(Vec2 input) {
    // Starting from the current touch keeps the first drag from jumping.
    prevCamInput_ = input;
    cameraDirection_ = LimitDirection(node().Forward());
    isRotateCamera = true;
    DeactiveFollow();
}

void CameraManager::DragRotateCamera(Vec2 input) {
    // Both axes are divided by the screen's width, so equal drags in pixels count equally. The
    // exchange also stores this touch for the next drag.
    const Vec2 delta = (input - std::exchange(prevCamInput_, input)) / world().ScreenSize().x * sensitivity;
    // Turns the screen movement into the frame of the direction faced, so that a drag acts
    // relative to the view.
    const Vec3 turn = LookRotation(cameraDirection_) * Vec3(delta, 0) * cameraRotateInputKof;
    cameraDirection_ = LimitDirection(cameraDirection_ + turn);
    ActiveFollowRotation(cameraDirection_, kDragTurnSpeed);
}

void CameraManager::EndRotateCamera() {
    isRotateCamera = false;
    // The rig halts where it is, even short of the dragged direction, and position following stays
    // off until something starts it again.
    DeactiveFollow();
}

Vec3 CameraManager::LimitDirection(Vec3 direction) const {
    direction = Normalized(direction);
    if (isDirectionLimit) direction.y = Clamp(direction.y, clampCamHDir.x, clampCamHDir.y);
    return Normalized(direction);
}

}  // namespace vf

/*
 * Registers the camera's fields and operations, drives its shakes through animator parameters and
 * does the view arithmetic that following relies on. The width of the view comes from the distance
 * between the rig's root and the sliding node, multiplied by the width seen per metre of depth.
 * The same factor divides a wanted width to find the distance it needs, so framing and sliding
 * agree.
 */
#include "core/camera/camera_manager.h"

#include "combat/health/mob_parameter.h"
#include "core/sky/post_process.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(CameraManager) {
    VF_FIELDS(poseT, distanceT, cameraT, camera, cameraAnim, postProcess);

    VF_FIELDS(cameraPose, typeCurrentCamPose, defaultInterpolationCurve);
    VF_OPERATIONS(SetCameraPose, SetNextPose);
    // SetPosition is overloaded, so the type given here selects the version that is bound: this
    // one takes a pose type and the next takes nothing.
    type.Operation<TypeCameraPose>("SetPosition", &Self::SetPosition);
    type.Operation<void>("SetPosition", &Self::SetPosition);
    // The setter takes an optional curve, so a wrapper accepts a plain one.
    type.Operation<Curve>("SetInterpolationCurve",
                          [](Self& self, const Curve& curve) { self.SetInterpolationCurve(curve); });

    VF_OPERATIONS(ActiveShake, SetForceShake, DeactiveShake, Impact);
    type.Operation<bool>("isMove", [](Self& self, bool value) { self.isMove(value); });

    VF_FIELDS(followT, followNextPosition, followRotationT, followNextRotation, speedPosition, speedRotation,
              isPhysicTime, isNoDelay, isFollowOffsetPosition, followPositionOffset, isFollowMob, distancefollowMob);
    VF_FIELDS(isFollowDistance, distanceMin, distanceMax, speedMoveDistance, distanceWigthKof, cameraWigthView);
    VF_FIELDS(isMoveCameraWithoutArea, isWithoutAreaRadius, cameraMoveArea);
    VF_FIELDS(isPositionLimit, limitRect, cameraViewArea, cameraViewAreaValue);
    VF_OPERATIONS(SetParentPosition, SetCurrentPositionToFollow, DeactiveFollow, SetParentDirection,
                  SetCurrentRotationToFollow, DeactiveFollowRotation, SetSpeedPosition, SetSpeedRotation,
                  SetFollowPositionOffset, SetLimitRect, AddFollowMob, RemoveFollowMob, RemoveAllFollowMob);
    type.Operation<Node*>("ActiveFollow", &Self::ActiveFollow);
    type.Operation<Node*>("SetFollow", &Self::SetFollow);
    type.Operation<Node*>("SetFollowRotation", &Self::SetFollowRotation);
    type.Property("IsDynamicMove", &Self::IsDynamicMove, &Self::IsDynamicMove);

    VF_FIELDS(sensitivity, cameraRotateInputKof, isDirectionLimit, clampCamHDir);
    VF_OPERATIONS(StartRotateCamera, DragRotateCamera, EndRotateCamera);
}

void CameraManager::ActiveShake(float shakeForce) {
    SetForceShake(shakeForce);
    cameraAnim->SetBool("isShake", true);
}

void CameraManager::SetForceShake(float shakeForce) { cameraAnim->SetFloat("ForceShake", shakeForce); }

void CameraManager::DeactiveShake() {
    cameraAnim->SetBool("isShake", false);
    // The force is cleared too, so no old value remains in the animator when the shaking ends.
    SetForceShake(0);
}

void CameraManager::Impact() { cameraAnim->Play("Impact"); }

bool CameraManager::isMove() const { return cameraAnim->GetBool("isMove"); }

void CameraManager::isMove(bool isMoving) { cameraAnim->SetBool("isMove", isMoving); }

bool CameraManager::isView(Vec3 position) const {
    const Vec3 point = ViewPosition(position);
    // The depth check matters because a point behind the camera can also project inside the
    // screen's range.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z > 0;
}

Vec3 CameraManager::ViewPosition(Vec3 position) const { return camera->WorldToViewportPoint(position); }

Vec2 CameraManager::ViewPosition2(Vec3 position) const { return Vec2(camera->WorldToScreenPoint(position)); }

Vec3 CameraManager::VievToWorldPosition(Vec3 screenPoint) const { return camera->ScreenToWorldPoint(screenPoint); }

float CameraManager::GetAngle(Vec3 position) const {
    // The angle itself has no sign, so the half of the screen that the point falls in supplies it.
    return Angle(node().Forward(), position - node().Position()) * Sign(ViewPosition(position).x - 0.5f);
}

float CameraManager::GetAspectRatio() const { return world().ScreenSize().x / world().ScreenSize().y; }

// Scaling the angle by the aspect ratio is a little short of the true width, which leaves a margin at the edges.
float CameraManager::WidthPerMetre() const {
    // A vertical view of 60 degrees at an aspect ratio of 0.5 gives an angle of 15 degrees and
    // about 0.54 metres of width per metre of depth, against a true 0.58.
    return 2 * std::tan(camera->fieldOfView / 2 * GetAspectRatio() * kDegToRad);
}

float CameraManager::GetWidthView() const { return GetMathWidthView(GetDistanceView()); }

float CameraManager::GetMathWidthView(float distance) const { return distance * WidthPerMetre(); }

// Measured to the sliding node, so sliding back widens the view that GetWidthView reports.
float CameraManager::GetDistanceView() const { return Distance(node().Position(), distanceT->Position()); }

// The inverse of GetMathWidthView.
float CameraManager::GetMathDistanceView(float width) const { return width / WidthPerMetre(); }

Vec3 CameraManager::Average(const std::vector<Ref<Node>>& nodes) {
    Vec3 mean;
    // Dividing inside the loop means that an empty list never divides by zero.
    for (const Ref<Node>& node : nodes) mean += node->Position() / static_cast<float>(nodes.size());
    return mean;
}

}  // namespace vf

/*
 * Passes a weapon's camera requests on to the camera manager and the time manager. Each method
 * does nothing without a camera, slow motion included, so a weapon without one cannot change the
 * speed of the game.
 */
#include "combat/weapons/weapon_camera.h"

#include "core/camera/camera_manager.h"
#include "core/time/time_manager.h"

namespace vf {
namespace {

constexpr float kAimingTimeScale = 0.25f;
constexpr float kSecondsToSlow = 0.1f;
constexpr float kSecondsToRestore = 0.05f;

}  // namespace

void WeaponCamera::Follow(Node* target, bool isPhysicTime, float speed) const {
    if (!camera_) return;
    // An offset left by an earlier aim would otherwise shift the view of the new target.
    camera_->followPositionOffset = {};
    camera_->ActiveFollow(target, speed);
    camera_->isPhysicTime = isPhysicTime;
}

void WeaponCamera::Follow(Vec3 point) const {
    if (camera_) camera_->ActiveFollow(point, kFollowSpeed);
}

void WeaponCamera::LookAhead(Vec3 offset) const {
    if (camera_) camera_->followPositionOffset = offset;
}

void WeaponCamera::TrackAim(Vec3 offset) const {
    LookAhead(offset);
    // The aim changes with frames rather than physics steps, so the camera must move with frames
    // too.
    if (camera_) camera_->isPhysicTime = false;
}

void WeaponCamera::Shake(float force) const {
    if (camera_) camera_->ActiveShake(force);
}

void WeaponCamera::SetShakeForce(float force) const {
    if (camera_) camera_->SetForceShake(force);
}

void WeaponCamera::StopShake() const {
    if (camera_) camera_->DeactiveShake();
}

void WeaponCamera::SlowTime() const {
    if (camera_) TimeManager::ins->SetSlowMo(kAimingTimeScale, kSecondsToSlow);
}

void WeaponCamera::RestoreTime() const {
    if (camera_) TimeManager::ins->SetSlowMo(1, kSecondsToRestore);
}

}  // namespace vf

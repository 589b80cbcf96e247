#pragma once

#include "engine/scene/node.h"

namespace vf {

class CameraManager;

/// The camera moves and the slow motion that dramatise the player's weapons.
/// Made without a camera it does nothing, which lets enemies use the same weapons.
class WeaponCamera {
public:
    static constexpr float kFollowSpeed = 10;

    explicit WeaponCamera(CameraManager* camera) : camera_(camera) {}
    explicit operator bool() const { return camera_ != nullptr; }

    /// Centres on a target. `isPhysicTime` says that it moves in physics steps.
    void Follow(Node* target, bool isPhysicTime, float speed = kFollowSpeed) const;
    void Follow(Vec3 point) const;
    void LookAhead(Vec3 offset) const;
    /// Looks ahead along an aim, which changes every frame.
    void TrackAim(Vec3 offset) const;

    void Shake(float force) const;
    void SetShakeForce(float force) const;
    void StopShake() const;

    void SlowTime() const;
    void RestoreTime() const;

private:
    CameraManager* camera_;
};

}  // namespace vf

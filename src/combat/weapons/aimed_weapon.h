#pragma once

#include "combat/actions/weapon_action.h"
#include "combat/weapons/weapon_camera.h"
#include "engine/base/curve.h"
#include "engine/system/haptics.h"

namespace vf {

class Character;
class RigidBody;

/// The base of all weapons: a drag sets the aim, the fighter's pose follows it smoothly, and a full or spent
/// weapon passes the turn to its pair.
class AimedWeapon : public WeaponAction {
    VF_TYPE(AimedWeapon, WeaponAction)
public:
    Ref<Character> character;

    float shakeCameraMin = 0;
    float shakeCameraMax = 1;
    Curve shakeCameraCurve = Curve::Linear(0, 1);  ///< From the charge to the share of the shake range.
    /// How fast the aim follows the finger, a real second. Above 20 it overshoots on a long frame.
    float speedFollowTargetDirection = 15;

    Vec2 startInput;  ///< Where the touch began, in pixels.
    Vec2 input;       ///< Where it is now.
    Vec3 nextTargetDirection;

    void Initialize(Fighter& owner) override;
    void Active() override;
    void Deactive() override;
    void Destroy() override;

    bool IsFeedback() const;
    bool IsCamera() const;

    void SetTargetDirection(Vec3 direction);
    bool isFollowTargetDirection() const { return aiming_.IsRunning(); }
    void DeactiveFollowTargetDirection() { aiming_.Stop(); }
    void SetAnimPlayerDirection(Vec3 direction);

protected:
    /// Ends the weapon's routines, pose, effects and sounds. Runs when it is switched on and when it is switched off.
    virtual void Rest();
    /// Every frame of aiming, once the aim has moved.
    virtual void AimMoved() {}
    /// Stops shaking and follows the fighter again.
    virtual void ReturnCamera() const;
    /// The camera, for the player during a fight.
    virtual WeaponCamera FightCamera() const;
    /// The camera, for the player at any time.
    WeaponCamera PlayerCamera() const;

    bool IsReady() const { return isActive && !isActiveAction; }
    bool IsHolding() const { return isActive && isActiveAction; }
    /// Notes where a touch begins and answers whether it may start a hold.
    bool NotePress(Vec2 position);
    void AimAt(Vec2 position);
    /// Switches this weapon off and its pair on. Returns the pair, or none and does nothing when there is none.
    WeaponAction* SwitchToPair();

    void Pulse(HapticPreset preset = HapticPreset::Light) const;
    void SetPose(std::string_view name, bool isOn) const;
    RigidBody& Body() const;
    /// Hands the fighter back to physics, unless it is limp: then its root must stay put until it stands up.
    void ReleaseBody() const;
    Node* CameraTarget() const;
    float Power() const;

private:
    Routine FollowTargetDirection();

    RoutineHandle aiming_;
};

}  // namespace vf

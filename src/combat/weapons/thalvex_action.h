#pragma once

#include "combat/weapons/beam_caster.h"
#include "combat/weapons/thrown_weapon.h"

namespace vf {

class BlastBullet;

/// The player's special: a ready-made blast that needs no charging, or a beam that runs on a timer and costs nothing.
/// The fighter does not pass it holds; its skin binds the joystick straight to the operations below.
class ThalvexAction : public ThrownWeapon, public BeamCaster {
    VF_TYPE(ThalvexAction, ThrownWeapon)
public:
    enum class TypeEnergy { Ball, Beam };

    TypeEnergy typeEnergy = TypeEnergy::Ball;  ///< Falls back to Ball after every beam and every switch.
    Ref<BlastBullet> blastOrigin;              ///< Thrown with the energy that this template has.
    Ref<BlastBullet> currentBlast;
    float timeBeamActive = 2;    ///< Real seconds.
    float radiusColider = 0.5f;  ///< Metres around the beam that it hurts.

    /// Unlike other weapons it starts active.
    void Initialize(Fighter& owner) override;
    void Deactive() override;

    // A touch, in screen pixels. A drag of a quarter of the screen's width aims fully.
    void StartAction(Vec2 position);
    void DragAction(Vec2 position);
    void EndAction(Vec2 position);

    void SetAnimDirection(Vec3 direction) { SetAnimPlayerDirection(direction); }

    void CreateBlast(Vec3 position);
    void EndActionBlast();

    void CreateBeam();
    void ActiveBeam();
    void DeActiveBeam() { SwitchBeam(false); }
    void EndActionBeam();
    /// One marker for each prop, enemy or bullet.
    std::vector<AimMarker*> GetOverlapCapsule(Vec3 from, Vec3 to, float radius) const;
    std::vector<AimMarker*> GetOverlapBox(Vec3 position, Vec3 halfExtents, Vec3 direction) const {
        return TargetsInBox(position, halfExtents, direction, layerMask);
    }

private:
    bool HasLoad() const override { return currentBlast != nullptr; }
    Vec3 LoadPosition() const override;
    float Charge() const override;
    float ClearanceScale() const override { return 1; }
    WeaponCamera FightCamera() const override;
    void ReturnCamera() const override;
    void Rest() override;
    void Destroyed() override;

    void DestroyBlast();
    void LowerArms();
    Routine BeamLive();
    void DamageTick(Vec3 start, Vec3 end) const;

    RoutineHandle firing_;
};

VF_ENUM(ThalvexAction::TypeEnergy, Ball, Beam)

}  // namespace vf

#pragma once

#include "combat/weapons/aimed_weapon.h"

namespace vf {

class DirectionArrow;
class ParticleSystem;

/// A weapon that is aimed with an arrow and let go: it throws a ball, or the fighter itself, and kicks back.
/// What it throws is called its load.
class ThrownWeapon : public AimedWeapon {
    VF_TYPE(ThrownWeapon, AimedWeapon)
public:
    float forceKickbackMin = 0;  ///< Newtons for one physics step, at the weakest throw.
    float forceKickbackMax = 0;
    std::vector<Ref<ParticleSystem>> chargePs;  ///< The first is placed, played and stopped.

    Ref<DirectionArrow> directionArrow;  ///< A child of the weapon. Without one the aim is not shown.
    float arrowLengthMin = 1;            ///< Metres, by the length of the aim.
    float arrowLengthMax = 3;
    float arrowOffsetMin = 0.5f;  ///< Metres from the load, by the charge.
    float arrowOffsetMax = 1;
    Gradient arrowGradient;          ///< By the charge.
    Ref<Node> targetSphereGo;        ///< Marks where the aim meets an obstacle. Optional.
    float targetSphereDistance = 0;  ///< Metres.

    Vec3 checkObstacleAreaMin;  ///< The room that a teleport needs left of and below the hands; negative metres.
    Vec3 checkObstacleAreaMax;  ///< The room it needs to the right and above.
    LayerMask obstacleLayerMask;

    void Initialize(Fighter& owner) override;

    void ActiveArrowFollow();
    void DeActiveArrowFollow();
    bool isArrowFolow() const { return arrow_.IsRunning(); }
    /// `length` is that of the aim and `offset` the charge, both from 0 to 1.
    virtual void SetArrow(Vec3 position, Vec3 direction, float length, float offset);

    void ActiveChargeEffect();
    void DeactiveChargeEffect();
    void SetPositionChargeEffect(Vec3 localPosition);

    /// The nearest place to `point` where the fighter's hands can be without its body being in a wall.
    Vec3 GetPositionWhithoutObstacle(Vec3 point) const;

protected:
    /// The share of a full recoil that carries a fighter on after a teleport or a bounce.
    static constexpr float kCarryOn = 0.75f;

    virtual bool HasLoad() const { return true; }
    virtual Vec3 LoadPosition() const;
    /// From 0 to 1.
    virtual float Charge() const;
    virtual Vec3 ChargeEffectPosition() const;
    /// What the room for a teleport is multiplied by.
    virtual float ClearanceScale() const;
    void Rest() override;
    void AimMoved() override;

    void ShowArrow();
    /// Hides the arrow and freezes the aim.
    void StopAiming();
    void PlaceArrow(Vec3 position, Vec3 direction, float offset);
    /// The force of a throw along `aim` with this charge.
    float Kickback(Vec3 aim, float charge) const;
    /// Stops the fighter, then pushes it.
    void Push(Vec3 force) const;
    void Recoil(float charge) const { Push(-Normalized(targetDirection) * Kickback(targetDirection, charge)); }
    void CarryOn(Vec3 aim) const { Push(Normalized(aim) * Kickback(aim, Charge()) * kCarryOn); }
    /// Moves the fighter so that its hands are at the point, with a flash at either end.
    void TeleportTo(Vec3 point) const;
    float ShakeForce(float share) const { return Lerp(shakeCameraMin, shakeCameraMax, share); }

private:
    Routine ArrowFollow();
    void PlaceAimMarker();
    ParticleSystem* MainChargeEffect() const;

    RoutineHandle arrow_;
};

}  // namespace vf

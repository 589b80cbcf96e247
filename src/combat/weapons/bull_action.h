#pragma once

#include "combat/health/hit_memory.h"
#include "combat/weapons/charged_weapon.h"
#include "core/relays/tag_filter.h"
#include "core/studio/ranges.h"
#include "engine/physics/contact.h"

namespace vf {

class AimMarker;
class Explosion;
class TriggerAction;

/// The charged dash: the fighter itself is the projectile. It burns its charge as it flies, hurts each body it meets
/// once, and bounces off the first thing that it does not pierce. A new press cuts a dash short.
class BullAction : public ChargedWeapon {
    VF_TYPE(BullAction, ChargedWeapon)
public:
    // The flight.
    float moveBullSpeedMin = 0;  ///< Metres a second, by the length of the aim.
    float moveBullSpeedMax = 0;
    float dischargeBullSpeed = 0;        ///< Energy a second. At 0 a dash that hits nothing never ends.
    float distanceBullImpactActive = 0;  ///< Metres before hits count.
    float cameraBullOffsetSpeedKof = 0;  ///< Metres that the camera looks ahead at full speed.
    bool isBullPhisic = true;            ///< It flies by its body's velocity. Otherwise only the sweep stops it.
    Vec3 BullDirection;
    bool isActiveImpact = false;  ///< Hits count.

    // Finding what it hits.
    Ref<Node> triggerGo;       ///< The hit sphere; its scale is its diameter.
    float colliderRadius = 1;  ///< Metres, for a fighter of normal size.
    LayerMask checkCollisionImpactLayer;
    Ref<TriggerAction> impactTa;    ///< Its tags say what can be hit.
    float resetImpactDistance = 0;  ///< In lengths of the fighter's scale: how far it must go to hit a body again.

    // What a hit does. All values are for a full charge.
    float damage = 0;
    bool isRagdolMob = false;       ///< Every hit knocks down.
    bool isTaran = false;           ///< It pierces instead of bouncing.
    float impactDischarge = 0;      ///< Energy lost at each impact.
    float forceImpact = 0;          ///< Newtons on the body in a light hit.
    float forceImpactAimMaker = 0;  ///< Newtons on the bone in a heavy hit.
    float forveImpactKof = 1;       ///< Multiplies both.
    Ref<Explosion> explosion;       ///< Optional. Its node should travel with the hit sphere.
    float explosionRadiusMin = 0;   ///< Metres, when empty.
    float explosionRadiusMax = 0;
    float explosionKof = 0;  ///< The explosion's share of `damage` and `forceImpact`.
    TagList explosionTags;

    // Looks and sounds.
    Ref<ParticleSystem> bullEfectPs;
    Vantor::FloatRange bullEffectOpacityRange{0, 1};  ///< By the charge.
    Ref<Node> impactEffectGo;
    float sizeEffectKof = 1;
    float blinkActive = 0;                           ///< The charge below which the arrow blinks.
    Vantor::FloatRange blinkSpeedRange{0.5f, 0.5f};  ///< One blink, as a share of that stretch of the charge.
    Ref<AudioClip> impactAc;
    Ref<AudioClip> explosionAc;

    void Deactive() override;
    void SetArrow(Vec3 position, Vec3 direction, float length, float offset) override;

    void ActiveBullMove(Vec3 direction);
    void DeactiveBullMove();
    bool isBullMove() const { return dashing_.IsRunning(); }

    void CheckImpactDamage(float distanceStep);
    void Impact(const Collision& collision);
    void Impact(Collider& collider);
    /// The show of an impact and, unless it pierces, the bounce.
    void ImpactAction();

    /// The middle of the fighter.
    Vec3 BullPosition() const { return LoadPosition(); }
    Vec3 ImpactScale() const { return CameraTarget()->Scale(); }
    float ColliderRadius() const { return triggerGo->LocalScale().x / 2; }
    void ColliderRadius(float radius) { triggerGo->LocalScale(Vec3(2 * radius)); }
    void BullEffectOpacity(float charge);
    float GetDamage() const;
    static bool isFindTag(std::string_view name, const TagList& tags) { return AcceptsTag(tags, name); }

    void SoundImpact();
    void SoundExplosion();

private:
    Vec3 ChargeEffectPosition() const override { return BullPosition(); }
    void BeginCharge() override;
    void Launch() override;

    Routine BullMove();
    void DashOneStep(float seconds);
    void SearchAhead(float distanceStep);
    void Explode();
    /// False when the body is to be passed through.
    bool Strike(AimMarker& marker);
    void Bounce();

    Vec3 startBullPostion;
    Vec3 impactNormal;
    HitMemory lastHit_;
    RoutineHandle dashing_;
};

}  // namespace vf

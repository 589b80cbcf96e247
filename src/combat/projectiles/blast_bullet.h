#pragma once

#include <optional>

#include "combat/health/hit_memory.h"
#include "core/relays/tag_filter.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vf {

class AimMarker;
class AudioClip;
class AudioDistortionFilter;
class AudioSource;
class Explosion;
class RigidBody;
class TriggerAction;

/// The ball of energy that a fighter grows in its hands and throws. Its energy is its size, its strength and its
/// fuel. Weapons take it from the pool, then call Initialize, set its Energy and fire it with ActiveMove.
class BlastBullet : public Component {
    VF_TYPE(BlastBullet, Component)
public:
    // Set by the weapon for each shot.
    float maxEnergy = 100;
    float power = 1;                         ///< The shooter's. Scales size, sound, explosion and damage.
    bool IsFeedback = false;                 ///< Impacts give haptic pulses and kick the camera.
    bool isCamera = false;                   ///< The camera looks ahead along the flight.
    std::function<void()> OnDestroyHandler;  ///< Runs once, when the ball goes back to the pool.

    // Flight.
    Ref<RigidBody> rb;
    Vec3 direction;          ///< Its length, up to 1, chooses the speed.
    float moveSpeedMin = 0;  ///< Metres per second.
    float moveSpeedMax = 0;
    float dischargeSpeed = 0;        ///< Energy lost per second. At 0 a ball that misses flies for ever.
    float distanceActive = 0;        ///< Metres before it can hit. Too short and it strikes the hand that throws it.
    float cameraOffsetSpeedKof = 0;  ///< Metres that the camera looks ahead at full speed.
    bool isPhisic = false;           ///< It flies by its body's velocity, in physics steps.
    bool isMove = false;             ///< It is in flight.
    bool isActive = false;           ///< It has left the shooter behind and can hit.
    float sizeMin = 1;               ///< Scale when empty.
    float sizeMax = 1;

    // Finding what it hits.
    LayerMask checkCollisionImpactLayer;
    Ref<TriggerAction> impactTa;    ///< Its tags say what can be hit.
    float colliderRadius = 0.5f;    ///< Metres at scale 1.
    float minColliderRadius = 0;    ///< Metres behind the ball that the search starts at the least.
    float resetImpactDistance = 0;  ///< In lengths of its scale: how far it must go to hit the same body again.
    TagList reflectTags;            ///< Empty bounces off everything.
    LayerMask reflectLm;
    float reflectDamage = 0;  ///< Energy lost per bounce.
    bool isTaran = false;     ///< It rams through whatever is not in `deadTags`.
    TagList deadTags;

    // What a hit does. All values are for a full ball.
    float damage = 0;
    bool isRagdolMob = false;       ///< Every hit knocks down.
    float forceImpact = 0;          ///< Newtons on the body in a light hit.
    float forceImpactAimMaker = 0;  ///< Newtons on the bone in a heavy hit.
    float forveImpactKof = 1;       ///< Multiplies both.
    Ref<Explosion> explosion;
    float explosionRadiusMin = 0;  ///< Metres, when empty.
    float explosionRadiusMax = 0;
    float explosionKof = 0;  ///< The explosion's share of `damage` and `forceImpact`, for each bone in range.
    TagList explosionTags;

    // Looks and sounds.
    Ref<Node> impactEffectGo;     ///< When it flies on, or fizzles out.
    Ref<Node> explosionEffectGo;  ///< When it bursts.
    float sizeEffectKof = 1;
    Ref<AudioSource> soundAs;
    Ref<AudioClip> impactAc;
    Ref<AudioClip> explosionAc;
    Ref<Node> soundAsOrigin;  ///< A pooled source that lets the burst outlast the ball.
    Ref<AudioSource> energyAs;
    Ref<AudioClip> energyAc;
    Ref<AudioDistortionFilter> energyADf;
    float soundDistortEnergyMin = 0;
    float soundDistortEnergyMax = 0;
    float soundVolumeEnergyMin = 0;
    float soundVolumeEnergyMax = 1;

    /// Puts an empty, harmless ball there.
    virtual void Initialize(Vec3 position, Vec3 facing);
    /// Fires it, or gives a flying ball a new direction.
    void ActiveMove(Vec3 newDirection);
    /// Stops it in the air, harmless again.
    void DeactiveMove();
    /// Returns it to the pool.
    void Destroy();

    float Energy() const { return energy_; }
    void Energy(float energy);
    float GetDamage() const;
    void SetSize(float fill);
    void SetSoundEnergy(float fill);

    void CheckImpactDamage(float distanceStep);
    void Impact(const Collision& collision);
    void Impact(Collider& collider);
    void ImpactAction(Collider& collider);
    void CheckReflect(const Collision& collision);
    void CheckReflect(Collider& collider);
    void Reflect(const Collision& collision) { Bounce(collision.normal); }
    void Reflect(const CastHit& hit) { Bounce(hit.normal); }
    void Reflect(Collider& collider);
    static bool isFindTag(std::string_view name, const TagList& tags) { return AcceptsTag(tags, name); }

    void PlaySoundEnergy();
    void StopSoundEnergy();
    void SoundImpact();
    void SoundExplosion();
    void SoundExplosionDead();

protected:
    // Where the other kinds of ball differ.
    virtual void Launched() {}
    /// May turn `direction`, before each move.
    virtual void Steer(float /*seconds*/) {}
    virtual Vec3 DirectionAfterBounce(Vec3 mirrored) const { return {mirrored.x, mirrored.y, 0}; }
    virtual void BodyHit(const AimMarker& /*marker*/) {}
    virtual bool LeadsCamera() const { return isCamera; }
    virtual bool KicksCamera() const { return IsFeedback; }

private:
    void Despawned() override;

    float Fill() const { return maxEnergy > 0 ? energy_ / maxEnergy : 0; }
    float Speed() const { return Lerp(moveSpeedMin, moveSpeedMax, Length(direction)); }
    float Radius() const { return colliderRadius * node().LocalScale().x; }
    float RunUp() const { return std::max(Radius(), minColliderRadius); }
    std::optional<CastHit> SweepFrom(Vec3 position, float beyond, LayerMask layers) const;

    Routine Move();
    void FlyOneStep(float seconds);
    void Advance(float seconds);
    void Fizzle();
    void Explode();
    /// False when the ball ignores this body.
    bool Strike(AimMarker& marker);
    void Bounce(Vec3 normal);
    void ShowEffect(const Node* effect, float fill) const;
    void Pulse() const;

    float energy_ = 0;
    std::optional<int> ownLayer_;
    Vec3 startPostion_;
    Vec3 prevPosition_;
    HitMemory lastHit_;
    bool isReflect_ = false;
    RoutineHandle flight_;
};

}  // namespace vf

#pragma once

#include "combat/health/hit_memory.h"
#include "core/relays/tag_filter.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vf {

class AimMarker;
class CollisionAction;
class RigidBody;

/// A gun's bullet: it flies straight and deals a flat damage. The gun copies its template and calls Initialize;
/// the template itself calls Active.
class Bullet : public Component {
    VF_TYPE(Bullet, Component)
public:
    Ref<RigidBody> rb;
    Ref<Node> colliderGo;
    Ref<CollisionAction> collisionAction;  ///< Its tags say what can be hit.
    LayerMask layerMask;
    float speed = 0;  ///< Metres per second.
    float speedKof = 1;
    float distanceActive = 0;    ///< Metres before it can hit. Too short and it strikes the gun.
    bool isPhisic = false;       ///< It flies by its body's velocity.
    bool isFixedUpdate = false;  ///< It moves in physics steps.
    float damage = 0;
    float forceImpact = 0;     ///< Newtons on the bone in a heavy hit.
    bool isRagdolMob = false;  ///< Every hit knocks down.
    bool isTaran = false;      ///< It pierces whatever is not in `deadTags`.
    TagList deadTags;
    Ref<Node> impactEffectGo;  ///< When it pierces.
    Ref<Node> deadEffectGo;    ///< When it is stopped.
    bool isActive = false;     ///< It is in flight.
    Vec3 direction;

    /// `heading` is a unit vector.
    void Initialize(Vec3 position, Vec3 heading);
    void Active();
    void CheckImpactDamage(float step);
    void Impact(const Collision& collision);
    void Impact(Collider& collider);
    void ImpactAction(Collider& collider);
    void CreateImpactEfect(const Node* effect) const;
    void DestroyObject();
    bool isFindTag(std::string_view name) const { return AcceptsTag(deadTags, name); }

private:
    Routine Live();
    void FlyOneStep(float step);
    /// False when the bullet ignores this body.
    bool Strike(AimMarker& marker);
    void SetLayer(std::string_view name) const;

    Vec3 spawnPosition_;
    bool isCollider_ = false;  ///< It has flown `distanceActive`.
    HitMemory lastHit_;
};

}  // namespace vf

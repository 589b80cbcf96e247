#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace vf {

class Collider;

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    Ref<Collider> collider;  ///< The other one. None when a contact ends because it was destroyed.
    Vec3 point;
    Vec3 normal;  ///< Out of the other one.
};

/// Where a cast struck.
struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;         ///< Out of the collider.
    float distance = 0;  ///< How far the ray or the sphere's centre had travelled.
};

/// For a component that wants to hear what touches the colliders of its node or, beside a RigidBody, of that body.
/// The calls come after each physics step. Solid contact needs a body that is not kinematic on one side; a trigger
/// needs any body on one side, and both sides are told.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void CollisionEntered(const Collision& /*collision*/) {}
    virtual void CollisionStayed(const Collision& /*collision*/) {}
    virtual void CollisionExited(const Collision& /*collision*/) {}

    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    /// Also when the other is switched off, but not when it is destroyed.
    virtual void TriggerExited(Collider& /*other*/) {}

    /// Most contacts rest for a long time, so the Stayed calls go only to those who ask for them.
    virtual bool WantsStays() const { return false; }
};

}  // namespace vf

#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace vf {

class Bone;
class FixedJoint;
class MobParameter;

/// Receives the hits on one bone and passes them to the body's MobParameter. It also hurts the body when the bone
/// crashes into an enemy or a prop, and kills it on anything tagged "EnemyDead".
class AimMarker : public Component, public ContactListener {
    VF_TYPE(AimMarker, Component)
public:
    Ref<MobParameter> mobParameter;
    Ref<Bone> bone;
    float damageKof = 1;  ///< Multiplies heavy hits and explosions on this bone.
    int typeDamage = 0;   ///< Passed on to `onTypeDamage`.
    bool isFollow = false;
    std::vector<Ref<FixedJoint>> fixedJoints;  ///< What holds the bone to something else.
    bool isCollision = false;                  ///< The contact that last dealt damage has not ended.

    /// `direction` is the push, in newtons: on the bone while the body's ragdoll flag is set, else on the whole body.
    void Damage(Vec3 position, Vec3 direction, float damage);
    /// Where its bone is, or its own node when it has none.
    Vec3 BonePosition() const;

private:
    void CollisionEntered(const Collision& collision) override;
    void CollisionExited(const Collision& /*collision*/) override { isCollision = false; }
    void TriggerEntered(Collider& other) override;

    Vec3 BoneVelocity() const;
    void CrashInto(AimMarker& other, Vec3 point);
    void CrashIntoObstacle(Vec3 point);
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class AimMarker;
class AudioClip;
class MobParameter;
class ParticleSystem;

/// Turns each child mesh of its node into a prop that can be hit and thrown about, so that a template can list the
/// stones of a tower without repeating their physics. The template runs its operations when it starts.
class CreateDO : public Component {
    VF_TYPE(CreateDO, Component)
public:
    // Given to each prop's MobParameter, AimMarker and RigidBody.
    float live = 1;
    float maxLive = 1;
    Ref<Node> impactGo;
    Ref<ParticleSystem> deadPs;
    float damageForce = 1;
    float velocityDamage = 0;
    float damage = 0;
    bool isElement = false;
    bool isImpactDamage = false;
    float timeImpactColor = 0.2f;
    Color impactColor;
    float damageKof = 1;
    int typeDamage = 0;
    float objectMass = 1;
    bool isKinematic = false;
    Ref<AudioClip> damageAc;
    Ref<AudioClip> deadAc;

    // Given to each prop's Explosion.
    bool isExplosion = false;
    float radiusExplosion = 0;
    float damageExplosion = 0;
    float forceDamageExplosion = 0;
    Vec3 explosionDirection;
    LayerMask explosionLayer;

    std::vector<Ref<Node>> parentsGo;  ///< What the operations work on.

    void SetParents() { parentsGo = GetParentChilds(); }
    std::vector<Ref<Node>> GetParentChilds() const;
    /// Adds what each prop lacks and sets the values above. Hits tell bodies apart by name, so each prop's name gets
    /// this node's in front: two towers may then stand in one level.
    void CreateDynamicObject();
    /// Gives each prop's clips to the audio source on its last child.
    void CreateSound();
    void DestroySound();
    // Both leave the props as they are: what a death does and what holds a prop is bound on the prop itself.
    void SetDeadAction() {}
    void CreateFixedJoint() {}

private:
    AimMarker& MakeBone(Node& prop) const;
    void MakeBody(Node& prop, AimMarker& marker) const;
    void MakeExplosion(Node& prop) const;
    std::vector<MobParameter*> Bodies() const;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class Bone;
class Collider;
class RigidBody;

/// Switches a figure between following its animation and falling as a ragdoll, and eases it back.
/// It sits on the figure's root, whose own body and collider move it while it is on its feet.
class RagdolManager : public Component {
    VF_TYPE(RagdolManager, Component)
public:
    Ref<RigidBody> rb;
    Ref<Collider> collider;
    std::vector<Ref<Bone>> bones;
    Ref<Bone> rootBone;      ///< The hips.
    float speedBlend = 2;    ///< Per second. Higher snaps back to the animation; above 50 it overshoots.
    float currentBlend = 1;  ///< 0 is all physics, 1 all animation.
    float nextBlend = 1;

    void ActiveRagdol(bool isOn);
    /// Brings the root to the hips, so that the figure stands up where it lies.
    void SetPosition();
    void BlendAllRagdolToAnim();

private:
    void Created() override;
    void PhysicsStep() override { BlendAllRagdolToAnim(); }
    void Blend(const Bone& bone) const;
};

}  // namespace vf

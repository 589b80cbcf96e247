#pragma once

#include "engine/scene/component.h"

namespace vf {

class ConstantForce;
class RigidBody;

/// Pulls one body towards the level's gravity centre. The level adds it to every body that needs it.
class LocalGravityUpdater : public Component {
    VF_TYPE(LocalGravityUpdater, Component)
public:
    /// `pulled` is the node that the body moves.
    void Initialize(RigidBody* body, Node* pulled);
    /// In newtons. Zero at the centre itself.
    Vec3 GravityVector() const;
    /// Ends the pull, until the next Initialize.
    void Destroy();

private:
    void PhysicsStep() override;

    Ref<Node> tr_;
    Ref<RigidBody> rb_;
    Ref<ConstantForce> constantForce_;
};

}  // namespace vf

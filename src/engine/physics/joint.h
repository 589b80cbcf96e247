#pragma once

#include "engine/physics/simulation/dynamics.h"
#include "engine/scene/component.h"

namespace vf {

class RigidBody;

/// Ties the body on its node to another body. It holds nothing while it is disabled or has no other body.
class Joint : public Component {
    VF_TYPE(Joint, Component)
public:
    RigidBody* ConnectedBody() const;
    void ConnectedBody(RigidBody* body);

protected:
    /// How the two bodies are to be held, given where this node now stands as seen from the other's.
    virtual LinkPlan Plan(const RigidPose& now) const = 0;
    /// Where this node stood, as seen from the other's, when the two were tied.
    const RigidPose& Rest() const { return rest_; }

private:
    friend class PhysicsScene;

    void SwitchedOn() override;
    void SwitchedOff() override;
    void Tie();
    RigidPose RelativePose() const;

    Ref<RigidBody> connected_;
    Ref<RigidBody> own_;
    RigidPose rest_;
    std::unique_ptr<Dynamics::Link> link_;
};

/// Welds two bodies together as they stand when it is switched on or connected.
class FixedJoint : public Joint {
    VF_TYPE(FixedJoint, Joint)
private:
    LinkPlan Plan(const RigidPose& now) const override;
};

/// Hangs a limb from its node's origin. The limb lies along y and bends about x; the limits are degrees either way
/// from the pose that it has in its template.
class RagdollJoint : public Joint {
    VF_TYPE(RagdollJoint, Joint)
public:
    float bendMiddle = 0;  ///< Shifts the range of bending, for a knee or an elbow that goes one way only.
    float bendLimit = 45;
    float sideLimit = 45;  ///< Less than a third of `bendLimit` makes the limb tremble.
    float twistLimit = 20;

private:
    LinkPlan Plan(const RigidPose& now) const override;
    void Created() override;

    Quat restRotation_ = kNoRotation;
};

}  // namespace vf

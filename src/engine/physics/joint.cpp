#include "engine/physics/joint.h"

#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/physics_scene.h"

namespace vf {

VF_DESCRIBE(Joint) { type.Property("connectedBody", &Joint::ConnectedBody, &Joint::ConnectedBody); }

RigidBody* Joint::ConnectedBody() const { return connected_; }

void Joint::ConnectedBody(RigidBody* body) {
    connected_ = body;
    if (IsOn()) Tie();
}

void Joint::SwitchedOn() {
    Tie();
    PhysicsScene::Current().Add(*this);
}

void Joint::SwitchedOff() {
    link_.reset();
    PhysicsScene::Current().Remove(*this);
}

void Joint::Tie() {
    link_.reset();
    own_ = node().Get<RigidBody>();
    if (connected_) rest_ = RelativePose();
}

RigidPose Joint::RelativePose() const {
    const Node& other = connected_->node();
    return RigidPose{other.Position(), other.Rotation()}.Inverse() * RigidPose{node().Position(), node().Rotation()};
}

VF_DESCRIBE(FixedJoint) {}

LinkPlan FixedJoint::Plan(const RigidPose& /*now*/) const { return {.frameA = Rest()}; }

VF_DESCRIBE(RagdollJoint) { VF_FIELDS(bendMiddle, bendLimit, sideLimit, twistLimit); }

void RagdollJoint::Created() {
    // Taken only once: by the time the node is switched on again, animation has bent the limb.
    if (const RigidBody* other = ConnectedBody()) restRotation_ = Inverse(other->node().Rotation()) * node().Rotation();
}

LinkPlan RagdollJoint::Plan(const RigidPose& now) const {
    // The solver twists about x and bends about z.
    const Quat axes = glm::quat_cast(glm::mat3(kUp, kForward, kRight));
    // The pivot is where the limb is now, so that a figure may be scaled or grow between falls.
    return {.frameA = {now.position, restRotation_ * AngleAxis(bendMiddle, kRight) * axes},
            .frameB = {{}, axes},
            .isFixed = false,
            .bendLimit = bendLimit,
            .sideLimit = sideLimit,
            .twistLimit = twistLimit};
}

}  // namespace vf

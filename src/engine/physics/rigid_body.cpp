/*
 * Stores a body's settings and the motion asked of it. Changes to mass, kinematic state or frozen
 * axes invalidate the mirror through Rebuild, while velocities and forces only change stored
 * values and set `isDisturbed_`. Lasting forces add up in `acceleration_` and sudden ones in
 * `kick_`. A kinematic body ignores both velocities and forces.
 */
#include "engine/physics/rigid_body.h"

#include "engine/data/describe.h"
#include "engine/physics/simulation/body_mirror.h"
#include "engine/physics/simulation/physics_scene.h"

namespace vf {
namespace {

constexpr float kLightestMass = 0.001f;

}  // namespace

void ReadValue(const Value& value, Loader& /*loader*/, Axes& axes) {
    // Cleared first, so the list is the whole set and an empty one frees all axes.
    axes = {};
    for (const Value& item : value.Items()) {
        const std::string& name = item.Text();
        if (name != "x" && name != "y" && name != "z") item.Fail("expected x, y or z");
        (name == "x" ? axes.x : name == "y" ? axes.y : axes.z) = true;
    }
}

VF_DESCRIBE(RigidBody) {
    VF_FIELDS(drag, angularDrag, useGravity, assembly);
    type.Property("mass", &RigidBody::Mass, &RigidBody::Mass);
    type.Property("isKinematic", &RigidBody::IsKinematic, &RigidBody::IsKinematic);
    type.Property("freezePosition", &RigidBody::FreezePosition, &RigidBody::FreezePosition);
    type.Property("freezeRotation", &RigidBody::FreezeRotation, &RigidBody::FreezeRotation);
    type.Property("velocity", &RigidBody::Velocity, &RigidBody::Velocity);
    type.Property("angularVelocity", &RigidBody::AngularVelocity, &RigidBody::AngularVelocity);
    VF_OPERATIONS(ClearConstraints);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Mass(float kilograms) {
    // The lower limit keeps the division by mass in AddForce from meeting zero or a negative
    // number.
    mass_ = std::max(kilograms, kLightestMass);
    Rebuild();
}

void RigidBody::IsKinematic(bool isKinematic) {
    if (std::exchange(isKinematic_, isKinematic) == isKinematic) return;
    // Motion and pending pushes are dropped in both directions, so a body that stops being
    // kinematic starts at rest.
    velocity_ = angularVelocity_ = acceleration_ = kick_ = {};
    Rebuild();
}

void RigidBody::FreezePosition(Axes axes) {
    if (std::exchange(frozenPosition_, axes) != axes) Rebuild();
}

void RigidBody::FreezeRotation(Axes axes) {
    if (std::exchange(frozenRotation_, axes) != axes) Rebuild();
}

void RigidBody::ClearConstraints() {
    FreezePosition({});
    FreezeRotation({});
}

void RigidBody::Velocity(Vec3 velocity) {
    // Setting the same velocity again does not mark the body as disturbed.
    if (isKinematic_ || velocity == velocity_) return;
    velocity_ = velocity;
    isDisturbed_ = true;
}

void RigidBody::AngularVelocity(Vec3 velocity) {
    if (isKinematic_ || velocity == angularVelocity_) return;
    angularVelocity_ = velocity;
    isDisturbed_ = true;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic_ || !IsOn() || IsZero(force)) return;
    // With mass 2, an Impulse of 10 adds 5 to `kick_`, and a VelocityChange of 10 adds the full
    // 10. The mass is that of the moment of the call; a later change does not touch what has been
    // added.
    const bool feelsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool isSudden = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    (isSudden ? kick_ : acceleration_) += feelsMass ? force / mass_ : force;
    isDisturbed_ = true;
}

void RigidBody::SwitchedOn() { PhysicsScene::Current().Add(*this); }

void RigidBody::SwitchedOff() {
    // Pushes not yet used are forgotten, but the velocities stay.
    acceleration_ = kick_ = {};
    PhysicsScene::Current().Remove(*this);
}

void RigidBody::Rebuild() {
    if (mirror_) mirror_->Invalidate();
}

VF_DESCRIBE(ConstantForce) { VF_FIELDS(force); }

void ConstantForce::PhysicsStep() {
    // The body is looked up at each step, so a node without one is simply skipped.
    if (auto* body = node().Get<RigidBody>()) body->AddForce(force);
}

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

class BodyMirror;

enum class ForceMode {
    Force,           ///< Newtons for one physics step, so weaker in slow motion.
    Acceleration,    ///< The same whatever the mass.
    Impulse,         ///< Newton seconds, all at once.
    VelocityChange,  ///< The same whatever the mass.
};

/// Some of the world's axes. In data: a list such as [x, z].
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr Axes All() { return {true, true, true}; }
    bool operator==(const Axes&) const = default;
};

void ReadValue(const Value& value, Loader& loader, Axes& axes);

/// Hands its node over to physics, with the colliders at and below it as its shape. Setting the node's pose
/// teleports it. A kinematic body is moved by the game alone: it pushes others, has no velocity and ignores forces.
class RigidBody : public Component {
    VF_TYPE(RigidBody, Component)
public:
    RigidBody();
    ~RigidBody() override;

    float drag = 0;            ///< Share of its velocity lost per second.
    float angularDrag = 0.1f;  ///< Share of its spin lost per second.
    bool useGravity = true;
    /// Bodies that name the same node here are the limbs of one thing: they pass through each other, and share a force
    /// that would tear one of them off.
    Ref<Node> assembly;

    /// Kilograms. Joined bodies more than ten times apart stretch their joint.
    float Mass() const { return mass_; }
    void Mass(float kilograms);
    bool IsKinematic() const { return isKinematic_; }
    /// A change stops the body.
    void IsKinematic(bool isKinematic);

    Axes FreezePosition() const { return frozenPosition_; }
    void FreezePosition(Axes axes);
    Axes FreezeRotation() const { return frozenRotation_; }
    void FreezeRotation(Axes axes);
    void ClearConstraints();

    Vec3 Velocity() const { return velocity_; }
    void Velocity(Vec3 velocity);
    /// Radians per second.
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void AngularVelocity(Vec3 velocity);

    /// Acts in the next physics step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

private:
    friend class BodyMirror;
    friend class PhysicsScene;

    void SwitchedOn() override;
    void SwitchedOff() override;
    void Rebuild();

    float mass_ = 1;
    bool isKinematic_ = false;
    Axes frozenPosition_;
    Axes frozenRotation_;
    Vec3 velocity_;
    Vec3 angularVelocity_;

    // What the game has asked for since the last step.
    Vec3 acceleration_;
    Vec3 kick_;
    bool isDisturbed_ = false;

    std::unique_ptr<BodyMirror> mirror_;
};

/// Pushes the body on its node in every physics step.
class ConstantForce : public Component {
    VF_TYPE(ConstantForce, Component)
public:
    Vec3 force;  ///< Newtons, in world space.

private:
    void PhysicsStep() override;
};

}  // namespace vf

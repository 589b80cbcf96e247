#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/simulation/solid.h"

class btCompoundShape;
class btRigidBody;
class btTypedConstraint;

namespace vf {

class Collider;

/// What a simulated body is made of. A change to any of it takes a new body.
struct BodyPlan {
    struct Part {
        PlacedSolid shape;             ///< In the body's frame.
        Collider* collider = nullptr;  ///< Names the part in contacts.
    };

    std::vector<Part> parts;
    float mass = 0;  ///< Kilograms; 0 for a body that only the game moves.
    float friction = 0;
    float bounciness = 0;
    Vec3 freeToMove{1};  ///< 1 or 0 for each world axis.
    Vec3 freeToTurn{1};
    std::uint32_t layers = 0;
    std::uint32_t collidesWith = 0;
    const void* assembly = nullptr;  ///< Bodies of one assembly pass through each other.
};

/// How two bodies are held together. The frames coincide at rest; a limb twists about their x and bends about their z.
struct LinkPlan {
    RigidPose frameA;
    RigidPose frameB;
    bool isFixed = true;
    float bendLimit = 0;  ///< Degrees either way, as are the other two.
    float sideLimit = 0;
    float twistLimit = 0;
};

struct PartContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    Vec3 point{0};
    Vec3 normal{0};  ///< From B towards A.
};

/// The rigid-body solver. It knows nothing of nodes; Physics mirrors the scene into it.
class Dynamics {
public:
    class Body;
    class Link;

    Dynamics();
    ~Dynamics();

    void Step(float seconds);
    /// Appends one contact for each pair of parts that touched in the last step.
    void CollectContacts(std::vector<PartContact>& contacts) const;
    /// Seconds spent inside the rigid-body library's own step, since the start.
    double SolverSeconds() const { return solverSeconds_; }

private:
    struct Solver;
    std::unique_ptr<Solver> solver_;
    double solverSeconds_ = 0;
};

/// One body in the solver, for as long as this object lives.
class Dynamics::Body {
public:
    Body(Dynamics& dynamics, BodyPlan plan, const RigidPose& pose);
    ~Body();

    const BodyPlan& Plan() const { return plan_; }
    bool IsDynamic() const { return plan_.mass > 0; }
    bool IsAwake() const;
    void Wake();

    RigidPose Pose() const;
    bool IsLinked() const { return !links_.empty(); }
    /// Is there at once, without gaining speed; what it then overlaps is eased aside.
    void Shift(const RigidPose& pose);
    /// The same over a distance, waking what it leaves behind.
    void Teleport(const RigidPose& pose);
    /// For a body without mass: gets there during the next step, pushing and carrying what it touches.
    void Glide(const RigidPose& pose);
    /// For a body without mass: stays put during the next step.
    void Hold();

    Vec3 Velocity() const;
    void Velocity(const Vec3& velocity);
    /// Radians per second.
    Vec3 AngularVelocity() const;
    void AngularVelocity(const Vec3& velocity);
    void SetGravity(const Vec3& acceleration);

private:
    friend class Link;

    void WakeNeighbours();

    Solver& solver_;
    BodyPlan plan_;
    RigidPose centre_;  ///< Of mass, in the body's frame.
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Link*> links_;
};

/// One joint in the solver, for as long as this object and both its bodies live.
class Dynamics::Link {
public:
    Link(Body& a, Body& b, const LinkPlan& plan);
    ~Link();

    bool Holds() const { return constraint_ != nullptr; }
    void Release();

private:
    Body& a_;
    Body& b_;
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace vf

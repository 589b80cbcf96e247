#pragma once

#include <optional>
#include <vector>

#include "engine/physics/simulation/dynamics.h"

namespace vf {

class Collider;
class Node;
class RigidBody;
struct LayerMatrix;

/// Keeps one body of the solver in line with a RigidBody and its colliders, or with one piece of scenery.
class BodyMirror {
public:
    /// `body` is none for scenery.
    BodyMirror(Node& node, RigidBody* body, Dynamics& dynamics, const LayerMatrix& matrix);
    ~BodyMirror();

    RigidBody* Body() const { return body_; }
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has the solver's body made anew before the next step.
    void Invalidate();

    bool IsDynamic() const;
    /// The solver's body, for a joint; made now if nothing else needed one.
    Dynamics::Body& Simulated();

    /// Before a step: hands the game's changes to the solver.
    void Push(Vec3 gravity, float seconds);
    /// After a step, for a dynamic body, and after the bodies above it: moves the node.
    void Pull();
    int Depth() const;

private:
    RigidPose NodePose() const;
    bool IsSolid(const Collider& collider) const;
    bool HasChangedShape() const;
    BodyPlan MakePlan() const;
    void FollowNode();
    void Drive(Vec3 gravity, float seconds);

    Node& node_;
    RigidBody* body_;
    Dynamics& dynamics_;
    const LayerMatrix& matrix_;
    std::vector<Collider*> colliders_;
    std::optional<Dynamics::Body> simulated_;
    RigidPose agreedPose_;  ///< Where node and solver last agreed that the body was.
    unsigned seenPose_ = 0;
};

}  // namespace vf

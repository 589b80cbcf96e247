#pragma once

#include "engine/physics/physics_settings.h"
#include "engine/physics/simulation/collider_index.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/touch_tracker.h"
#include "engine/scene/system.h"

namespace vf {

class Joint;

/// The physics of one world: knows its colliders, bodies and joints, and steps them. Game code goes through Physics.
class PhysicsScene : public System {
public:
    explicit PhysicsScene(World& world);
    static PhysicsScene& Current();

    Vec3 gravity;

    const ColliderIndex& Colliders() const { return colliders_; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its layer has changed.
    void Refile(Collider& collider);
    /// It may belong to another body now.
    void Rehome(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Joint& joint) { joints_.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(joints_, &joint); }

    /// Seconds spent stepping physics since the start, apart from the game's own answers to touches; and the part of
    /// them that the rigid-body library spent in its own step.
    double PhysicsSeconds() const { return physicsSeconds_; }
    double SolverSeconds() const { return dynamics_.SolverSeconds(); }

private:
    void Simulate() override;

    void Evict(Collider& collider);
    void House(Collider& collider);
    std::unique_ptr<BodyMirror> MakeMirror(Node& node, RigidBody* body);
    void DropMirror(std::unique_ptr<BodyMirror>& mirror);
    void SpreadBlow(RigidBody& struck, float seconds);
    static void Link(Joint& joint);
    void MoveNodes();
    void FindTouches();
    void FindOverlapsOf(Collider& trigger);

    LayerMatrix matrix_;
    Dynamics dynamics_;
    ColliderIndex colliders_;
    std::vector<Collider*> homeless_;  ///< Given a body at the next step, when the whole object is switched on.
    std::vector<BodyMirror*> mirrors_;
    std::vector<Joint*> joints_;
    std::vector<PartContact> contacts_;
    TouchTracker touches_;
    uint32_t lastSerial_ = 0;
    double physicsSeconds_ = 0;
};

}  // namespace vf

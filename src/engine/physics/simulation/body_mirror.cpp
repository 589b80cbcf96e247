/*
 * Keeps one solver body in line with a node and its colliders, in both directions. Push, before a
 * step, drops a body whose shape has changed and makes it anew, or else passes on a pose that the
 * game has set; a dynamic body then gets its gravity and velocity. Pull, after the step, writes
 * the result back to the node. agreedPose_ and seenPose_ tell the game's moves from the solver's
 * own. The solver body is disposable: Invalidate drops it, and Simulated builds another from a
 * fresh plan.
 */
#include "engine/physics/simulation/body_mirror.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"

namespace vf {
namespace {

/// Metres per second: a metre in one step. Anything faster would pass through a wall.
constexpr float kTopSpeed = 50;
/// Radians per second.
constexpr float kTopSpin = 25;
/// Metres. A kinematic body that moves further in one step has teleported, and must not fling what it lands on.
constexpr float kLongestGlide = 0.6f;

Vec3 Freedom(Axes frozen) { return {frozen.x ? 0 : 1, frozen.y ? 0 : 1, frozen.z ? 0 : 1}; }

// Dividing slows a velocity without ever reversing it, however large a positive drag is: 10 m/s
// with drag 5 over 0.02 s gives 10 / 1.1, about 9.1 m/s. A NaN or an infinity becomes rest instead
// of spreading through the solver.
Vec3 Tamed(Vec3 velocity, float drag, float seconds, float limit) {
    return IsFinite(velocity) ? ClampLength(velocity / (1 + drag * seconds), limit) : Vec3{};
}

}  // namespace

BodyMirror::BodyMirror(Node& node, RigidBody* body, Dynamics& dynamics, const LayerMatrix& matrix)
    : node_(node), body_(body), dynamics_(dynamics), matrix_(matrix) {}

BodyMirror::~BodyMirror() {
    for (Collider* collider : colliders_) collider->mirror_ = nullptr;
}

void BodyMirror::Add(Collider& collider) {
    collider.mirror_ = this;
    colliders_.push_back(&collider);
    if (IsSolid(collider)) Invalidate();
}

void BodyMirror::Remove(Collider& collider) {
    collider.mirror_ = nullptr;
    std::erase(colliders_, &collider);
    // The plan points at the colliders that are its parts, so it must not outlast their stay here.
    if (!collider.IsTrigger()) Invalidate();
}

void BodyMirror::Invalidate() { simulated_.reset(); }

bool BodyMirror::IsDynamic() const { return body_ && !body_->IsKinematic(); }

Dynamics::Body& BodyMirror::Simulated() {
    if (!simulated_) {
        // MakePlan places the parts relative to agreedPose_, so this has to come first.
        agreedPose_ = NodePose();
        seenPose_ = node_.PoseVersion();
        simulated_.emplace(dynamics_, MakePlan(), agreedPose_);
    }
    return *simulated_;
}

RigidPose BodyMirror::NodePose() const { return {node_.Position(), node_.Rotation()}; }

bool BodyMirror::IsSolid(const Collider& collider) const {
    return !collider.IsTrigger() && matrix_.partners[collider.node().Layer()].bits != 0;
}

bool BodyMirror::HasChangedShape() const {
    return std::ranges::any_of(simulated_->Plan().parts, [this](const BodyPlan::Part& part) {
        if (!part.collider) return false;
        const PlacedSolid& now = part.collider->Placed();
        if (&now.solid.Shape() != &part.shape.solid.Shape()) return true;
        // A collider on the body's own node moves along with it. One on a child node can shift
        // within the body's frame, where the solver's parts are fixed, so that takes a new body.
        return &part.collider->node() != &node_ && !part.shape.pose.IsNear(NodePose().Inverse() * now.pose);
    });
}

BodyPlan BodyMirror::MakePlan() const {
    BodyPlan plan;
    for (Collider* collider : colliders_) {
        if (!IsSolid(*collider)) continue;
        const PlacedSolid& placed = collider->Placed();
        plan.parts.push_back({{placed.solid, agreedPose_.Inverse() * placed.pose}, collider});
        plan.layers |= 1U << collider->node().Layer();
        plan.collidesWith |= matrix_.partners[collider->node().Layer()].bits;
    }
    if (!plan.parts.empty()) {
        // The solver knows one surface for each body: the first solid collider decides for all of
        // them.
        plan.friction = plan.parts.front().collider->friction;
        plan.bounciness = plan.parts.front().collider->bounciness;
    }
    if (body_) plan.assembly = body_->assembly.get();
    if (IsDynamic()) {
        plan.mass = body_->Mass();
        plan.freeToMove = Freedom(body_->FreezePosition());
        plan.freeToTurn = Freedom(body_->FreezeRotation());
    }
    return plan;
}

void BodyMirror::Push(Vec3 gravity, float seconds) {
    if (simulated_ && HasChangedShape()) Invalidate();
    if (simulated_) {
        FollowNode();
    } else if (IsDynamic() || std::ranges::any_of(colliders_, [this](Collider* one) { return IsSolid(*one); })) {
        Simulated();
    }
    if (IsDynamic()) Drive(gravity, seconds);
}

void BodyMirror::FollowNode() {
    const bool mayHaveMoved = std::exchange(seenPose_, node_.PoseVersion()) != node_.PoseVersion();
    // A move too small to count leaves agreedPose_ as it was, so slow creeping adds up until it
    // does count.
    if (!mayHaveMoved || agreedPose_.IsNear(NodePose())) {
        if (!IsDynamic()) simulated_->Hold();
        return;
    }
    const RigidPose from = std::exchange(agreedPose_, NodePose());
    if (IsDynamic() || Distance(from.position, agreedPose_.position) > kLongestGlide) {
        simulated_->Teleport(agreedPose_);
    } else if (simulated_->Plan().assembly && !simulated_->IsLinked()) {
        // An animated limb is fast and unstoppable: with a speed of its own it would kick crates across the arena.
        simulated_->Shift(agreedPose_);
    } else {
        simulated_->Glide(agreedPose_);
    }
}

void BodyMirror::Drive(Vec3 gravity, float seconds) {
    simulated_->SetGravity(body_->useGravity ? gravity : Vec3{});
    if (std::exchange(body_->isDisturbed_, false)) simulated_->Wake();
    // A sleeping body leaves kick_ and acceleration_ untouched; they are spent once it is awake.
    if (!simulated_->IsAwake()) return;
    const Vec3 gained = std::exchange(body_->kick_, {}) + std::exchange(body_->acceleration_, {}) * seconds;
    simulated_->Velocity(Tamed(body_->velocity_ + gained, body_->drag, seconds, kTopSpeed));
    simulated_->AngularVelocity(Tamed(body_->angularVelocity_, body_->angularDrag, seconds, kTopSpin));
}

void BodyMirror::Pull() {
    body_->velocity_ = simulated_->Velocity();
    body_->angularVelocity_ = simulated_->AngularVelocity();
    // A sleeping body is still put back in its place when a body above it has carried its node off.
    if (!simulated_->IsAwake() && seenPose_ == node_.PoseVersion()) return;
    const RigidPose pose = simulated_->Pose();
    node_.Position(pose.position);
    if (body_->FreezeRotation() != Axes::All()) node_.Rotation(pose.rotation);
    // Both are read back after the writes above. Otherwise the next FollowNode would take the
    // solver's own move for one by the game, and teleport the body.
    agreedPose_ = NodePose();
    seenPose_ = node_.PoseVersion();
}

int BodyMirror::Depth() const {
    int depth = 0;
    for (const Node* above = node_.Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace vf

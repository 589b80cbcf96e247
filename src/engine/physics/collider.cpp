/*
 * Keeps a collider's shape and world pose in a cache that is filled on demand. Setters drop it
 * through Reshape, which also invalidates the mirror if there is one; the next call to WorldExtent
 * or Placed runs Place, which calls the subclass's Build. A node that only moves keeps its shape
 * and gets a new pose and extent. Switching on or off and changes of layer or parent are passed to
 * the current PhysicsScene.
 */
#include "engine/physics/collider.h"

#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/body_mirror.h"
#include "engine/physics/simulation/physics_scene.h"

namespace vf {
namespace {

/// Metres per metre. A smaller change of scale is rounding, not worth a new shape.
constexpr float kScaleTolerance = 1e-3f;

}  // namespace

VF_DESCRIBE(Collider) {
    VF_FIELDS(friction, bounciness);
    type.Property("isTrigger", &Collider::IsTrigger, &Collider::IsTrigger);
    type.Property("center", &Collider::Center, &Collider::Center);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::IsTrigger(bool isTrigger) {
    if (std::exchange(isTrigger_, isTrigger) != isTrigger) Reshape();
}

void Collider::Center(Vec3 local) {
    center_ = local;
    // The node's pose version does not change with the centre, so without this WorldExtent would
    // keep returning the old extent.
    Reshape();
}

RigidBody* Collider::Body() const { return node().GetInParents<RigidBody>(); }

const PlacedSolid& Collider::Placed() {
    // Called for its side effect: it fills `placed_` if that is empty or out of date.
    WorldExtent();
    return *placed_;
}

void Collider::Reshape() {
    placed_.reset();
    if (mirror_) mirror_->Invalidate();
}

void Collider::Place() {
    const Vec3 scale = node().Scale();
    // The tolerance is relative: at scale (1, 1, 1) a change of up to about 0.0017 keeps the
    // shape. `builtForScale_` then stays as it was, so small changes add up until they count.
    if (!placed_ || Distance(scale, builtForScale_) > kScaleTolerance * Length(scale)) {
        placed_ = PlacedSolid{Build(scale), {}};
        builtForScale_ = scale;
    }
    placed_->pose = {node().TransformPoint(center_), node().Rotation()};
    extent_ = placed_->solid.ExtentAt(placed_->pose);
    seenPose_ = node().PoseVersion();
}

void Collider::SwitchedOn() { PhysicsScene::Current().Add(*this); }

void Collider::SwitchedOff() { PhysicsScene::Current().Remove(*this); }

void Collider::LayerChanged() { PhysicsScene::Current().Refile(*this); }

void Collider::ParentChanged() { PhysicsScene::Current().Rehome(*this); }

VF_DESCRIBE(BoxCollider) { type.Property("size", &BoxCollider::Size, &BoxCollider::Size); }

void BoxCollider::Size(Vec3 size) {
    size_ = size;
    Reshape();
}

Solid BoxCollider::Build(Vec3 scale) const { return Solid::Box(size_ * scale / 2.0f); }

VF_DESCRIBE(SphereCollider) { type.Property("radius", &SphereCollider::Radius, &SphereCollider::Radius); }

void SphereCollider::Radius(float radius) {
    radius_ = radius;
    Reshape();
}

Solid SphereCollider::Build(Vec3 scale) const {
    return Solid::Sphere(radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

VF_DESCRIBE(CapsuleCollider) {
    type.Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::Radius);
    type.Property("height", &CapsuleCollider::Height, &CapsuleCollider::Height);
}

void CapsuleCollider::Radius(float radius) {
    radius_ = radius;
    Reshape();
}

void CapsuleCollider::Height(float height) {
    height_ = height;
    Reshape();
}

Solid CapsuleCollider::Build(Vec3 scale) const {
    const float radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.z));
    // Half the distance between the centres of the caps: height 2 and radius 0.5 at scale 1 give
    // 0.5.
    return Solid::Capsule(radius, height_ * std::abs(scale.y) / 2 - radius);
}

}  // namespace vf

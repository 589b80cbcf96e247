#pragma once

#include <optional>

#include "engine/physics/simulation/solid.h"
#include "engine/scene/component.h"

namespace vf {

class BodyMirror;
class RigidBody;

/// A convex shape that blocks bodies or, as a trigger, only notices them. It follows its node's pose and scale and
/// has its layer and tag. It is part of the nearest RigidBody at or above it; without one it is scenery, which the
/// game may still move.
class Collider : public Component {
    VF_TYPE(Collider, Component)
public:
    Collider();
    ~Collider() override;

    float friction = 0.7f;    ///< Multiplied by the other side's.
    float bounciness = 0.4f;  ///< Multiplied by the other side's. A product near 1 never comes to rest.

    bool IsTrigger() const { return isTrigger_; }
    void IsTrigger(bool isTrigger);
    Vec3 Center() const { return center_; }
    void Center(Vec3 local);

    const std::string& Tag() const { return node().Tag(); }
    /// The body that it is part of, if any.
    RigidBody* Body() const;

    /// Its shape and place in the world.
    const PlacedSolid& Placed();
    const Extent& WorldExtent() {
        if (!placed_ || seenPose_ != node().PoseVersion()) Place();
        return extent_;
    }

protected:
    /// The shape about `Center()`, for a node of this world scale.
    virtual Solid Build(Vec3 scale) const = 0;
    /// To be called when something that Build reads has changed.
    void Reshape();

private:
    friend class BodyMirror;
    friend class PhysicsScene;
    friend class TouchTracker;

    void SwitchedOn() override;
    void SwitchedOff() override;
    void LayerChanged() override;
    void ParentChanged() override;
    void Place();

    bool isTrigger_ = false;
    Vec3 center_;

    std::optional<PlacedSolid> placed_;
    Extent extent_;
    Vec3 builtForScale_;
    unsigned seenPose_ = 0;

    /// New every time it is switched on, so that a pooled object's contacts start afresh.
    uint32_t serial_ = 0;
    BodyMirror* mirror_ = nullptr;
    std::unique_ptr<BodyMirror> sceneryMirror_;
};

class BoxCollider : public Collider {
    VF_TYPE(BoxCollider, Collider)
public:
    Vec3 Size() const { return size_; }
    void Size(Vec3 size);

private:
    Solid Build(Vec3 scale) const override;

    Vec3 size_{1};
};

/// Grows with the largest of its node's scales.
class SphereCollider : public Collider {
    VF_TYPE(SphereCollider, Collider)
public:
    float Radius() const { return radius_; }
    void Radius(float radius);

private:
    Solid Build(Vec3 scale) const override;

    float radius_ = 0.5f;
};

/// Stands along its node's y axis.
class CapsuleCollider : public Collider {
    VF_TYPE(CapsuleCollider, Collider)
public:
    float Radius() const { return radius_; }
    void Radius(float radius);
    /// From tip to tip.
    float Height() const { return height_; }
    void Height(float height);

private:
    Solid Build(Vec3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace vf

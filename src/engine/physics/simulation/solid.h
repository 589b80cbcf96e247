#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/math.h"

class btConvexShape;

namespace vf {

/// A position and a rotation without scale.
struct RigidPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};

    RigidPose operator*(const RigidPose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    RigidPose Inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
    /// Equal but for the rounding of a trip through a node's parents.
    bool IsNear(const RigidPose& other) const;
};

/// A box along the world's axes, for ruling out far pairs cheaply.
struct Extent {
    Vec3 min{0};
    Vec3 max{0};

    bool Meets(const Extent& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    Extent SweptBy(const Vec3& move) const { return {glm::min(min, min + move), glm::max(max, max + move)}; }
};

/// An unchanging convex shape about its own origin, sized in metres. Copies share the shape.
class Solid {
public:
    static Solid Sphere(float radius);
    static Solid Box(const Vec3& halfSize);
    /// Lies along y; `halfLength` runs from the middle to the centre of a cap.
    static Solid Capsule(float radius, float halfLength);
    static Solid Hull(std::span<const Vec3> points);

    Extent ExtentAt(const RigidPose& pose) const;
    btConvexShape& Shape() const { return *shape_; }

private:
    explicit Solid(std::shared_ptr<btConvexShape> shape) : shape_(std::move(shape)) {}

    std::shared_ptr<btConvexShape> shape_;
};

struct PlacedSolid {
    Solid solid;
    RigidPose pose;
};

struct SweepContact {
    float distance = 0;
    Vec3 point{0};   ///< On the obstacle.
    Vec3 normal{0};  ///< Out of the obstacle.
};

bool Overlaps(const PlacedSolid& a, const PlacedSolid& b);

/// Where `mover` first touches `obstacle` on its way along the unit vector `direction`.
/// Nothing when it starts inside the obstacle.
std::optional<SweepContact> Sweep(const PlacedSolid& mover, const Vec3& direction, float reach,
                                  const PlacedSolid& obstacle);

}  // namespace vf

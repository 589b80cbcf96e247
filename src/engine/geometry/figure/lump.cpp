/*
 * Measures signed distances, negative inside, to ellipsoids, rounded boxes and tapered capsules,
 * and melts them into one surface. A placed lump keeps a matrix each way between its own space,
 * whose origin is `at`, and the figure's. Distance brings a point into that space, Join folds the
 * result into the distance so far, and Carry goes in through one placement and out through
 * another.
 */
#include "engine/geometry/figure/lump.h"

namespace vf {
namespace {

constexpr float kUsualCorner = 0.8f;

float Smallest(const Vec3& v) { return std::min({v.x, v.y, v.z}); }
float Largest(const Vec3& v) { return std::max({v.x, v.y, v.z}); }

// An estimate that is exact on the surface. With radii of 0.1, a point 0.2 along x has scaled = 2
// and gives 2 * 1 / 20 = 0.1. The centre is answered first because it would divide zero by zero.
float EllipsoidDistance(const Vec3& point, const Vec3& radii) {
    if (IsZero(point)) return -Smallest(radii);
    const float scaled = Length(point / radii);
    return scaled * (scaled - 1) / Length(point / (radii * radii));
}

float BoxDistance(const Vec3& point, const Vec3& halfSize, float corner) {
    const Vec3 beyond = glm::abs(point) - halfSize + corner;
    return Length(glm::max(beyond, 0.0f)) + std::min(Largest(beyond), 0.0f) - corner;
}

float CapsuleDistance(const Vec3& point, const Vec3& axis, const Vec2& radii) {
    const float along = Clamp01(Dot(point, axis) / Dot(axis, axis));
    return Length(point - axis * along) - Lerp(radii.x, radii.y, along);
}

}  // namespace

PlacedLump::PlacedLump(const Lump& lump, const LumpMeasures& measures, const Mat4& toFigure, int bone)
    : kind_(lump.shape),
      measures_(measures),
      blend_(lump.blend),
      corner_(lump.corner.value_or(kUsualCorner * Smallest(measures.size))),
      bone_(bone),
      toFigure_(toFigure * Compose(measures.at, kNoRotation, Vec3(1))),
      fromFigure_(glm::inverse(toFigure_)) {}

float PlacedLump::Distance(const Vec3& point) const {
    const Vec3 local = fromFigure_ * Vec4(point, 1);
    if (kind_ == LumpKind::Ellipsoid) return EllipsoidDistance(local, measures_.size);
    if (kind_ == LumpKind::Box) return BoxDistance(local, measures_.size, corner_);
    return CapsuleDistance(local, measures_.to - measures_.at, measures_.radii);
}

// Lumps whose distances differ by `blend_` or more meet as a plain minimum. Closer ones gain up to
// a quarter of it: with a blend of 0.02 and both distances 0.01, the result is 0.005.
float PlacedLump::Join(float distance, const Vec3& point) const {
    const float own = Distance(point);
    const float overlap = Clamp01(1 - std::abs(own - distance) / blend_);
    return std::min(own, distance) - overlap * overlap * blend_ / 4;
}

void PlacedLump::Enclose(Vec3& low, Vec3& high) const {
    const bool isCapsule = kind_ == LumpKind::Capsule;
    const Vec3 end = isCapsule ? measures_.to - measures_.at : Vec3();
    const float reach = blend_ + (isCapsule ? std::max(measures_.radii.x, measures_.radii.y) : Length(measures_.size));
    for (const Vec3& local : {Vec3(), end}) {
        const Vec3 centre = toFigure_ * Vec4(local, 1);
        low = glm::min(low, centre - reach);
        high = glm::max(high, centre + reach);
    }
}

Vec3 PlacedLump::Carry(const Vec3& point, const PlacedLump& other) const {
    const Vec3 local = fromFigure_ * Vec4(point, 1);
    return other.toFigure_ * Vec4(local * other.Proportions() / Proportions(), 1);
}

Vec3 PlacedLump::Proportions() const {
    if (kind_ != LumpKind::Capsule) return measures_.size;
    // Capsules that change with muscle are limbs, which run along y.
    return {measures_.radii.x, Length(measures_.to - measures_.at), measures_.radii.x};
}

}  // namespace vf

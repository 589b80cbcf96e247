#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/data/declare.h"

namespace vf {

enum class LumpKind { Ellipsoid, Box, Capsule };
VF_ENUM(LumpKind, Ellipsoid, Box, Capsule)

/// Where a lump is and how large, in metres.
struct LumpMeasures {
    Vec3 at;
    Vec3 size{0.1f};  ///< An ellipsoid's radii or a box's half-extents.
    Vec3 to;          ///< A capsule's other end.
    Vec2 radii;       ///< A capsule's, at `at` and at `to`.

    VF_RECORD(at, size, to, radii)
};

/// One muscle or feature of a sculpt: a simple solid that melts into those around it.
struct Lump : LumpMeasures {
    LumpKind shape = LumpKind::Ellipsoid;
    std::string bone;
    bool mirror = false;
    float blend = 0.02f;               ///< Metres over which it melts in. Small values leave a crease.
    std::optional<float> corner;       ///< A box's radius; most of its smallest half-extent by default.
    std::optional<LumpMeasures> thin;  ///< With no muscle, if it differs.

    VF_RECORD(shape, bone, mirror, blend, corner, at, size, to, radii, thin)
};

/// A lump put in its place in a figure.
class PlacedLump {
public:
    PlacedLump(const Lump& lump, const LumpMeasures& measures, const Mat4& toFigure, int bone);

    int Bone() const { return bone_; }
    float Distance(const Vec3& point) const;
    /// Melts this lump into a surface that is `distance` from the point.
    float Join(float distance, const Vec3& point) const;
    /// Widens the box from `low` to `high` until it holds the lump.
    void Enclose(Vec3& low, Vec3& high) const;
    /// Where a point ends up that moves and scales with this lump as it turns into `other`.
    Vec3 Carry(const Vec3& point, const PlacedLump& other) const;

private:
    Vec3 Proportions() const;

    LumpKind kind_;
    LumpMeasures measures_;
    float blend_;
    float corner_;
    int bone_;
    Mat4 toFigure_;
    Mat4 fromFigure_;
};

}  // namespace vf

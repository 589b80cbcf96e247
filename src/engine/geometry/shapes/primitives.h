#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry/mesh_data.h"

/// The simple white solids that scenery, props, gear and effects are put together from. All have
/// normals and a closed outline. `sides` counts the corners around a round shape.
namespace vf::primitives {

/// Turns a profile of (radius, height) points, listed from the bottom up, around the y axis.
/// Sharp turns of the profile stay sharp. `bands` colours its stretches in turn, repeating.
MeshData Lathe(std::span<const Vec2> profile, int sides, std::span<const Vec4> bands = {});

/// A faceted lathe whose corners stray by the fraction `jitter`, differently for each seed.
MeshData Rock(std::span<const Vec2> profile, int sides, float jitter, std::uint32_t seed,
              std::span<const Vec4> strata = {});

MeshData Ellipsoid(Vec3 radii, int sides);

/// `corner` is the radius of the edges, rounded in `steps` faces; 0 keeps them sharp.
MeshData Box(Vec3 halfSize, float corner = 0.0f, int steps = 2);

/// Stands on the origin with flat ends; a top radius of 0 makes a cone.
MeshData Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel = 0.0f);

/// A limb with round ends, whose centres are the origin and `height` above it.
MeshData Capsule(float bottomRadius, float topRadius, float height, int sides);

/// Lies flat around the y axis.
MeshData Torus(float ringRadius, float tubeRadius, int sides);

/// A six-sided gem that stands on the origin and is pointed at both ends.
MeshData Crystal(float radius, float height);

/// Turf or snow on a rock: flat on top at height 0, with a rim that hangs down in `scallops` lobes.
MeshData ScallopedCap(float radius, float depth, int scallops, int sidesPerScallop, std::uint32_t seed);

/// A horn, lock or trunk along a cubic curve, with `radii` at its root, middle and tip.
/// `flatten` scales the cross-section along x.
MeshData Tube(const std::array<Vec3, 4>& curve, Vec3 radii, int sides, int steps, float flatten = 1.0f);

/// An outline in the xy plane, convex or not and in either order, made `depth` thick around z = 0.
/// With no depth it is a single face, seen from -z.
MeshData Polygon(std::span<const Vec2> outline, float depth);

/// A disc, ring or a slice of one, lying on the xz plane and `height` thick. A slice of `arc`
/// degrees is centred on +z. With no height it is a single face, seen from above.
MeshData Ring(float innerRadius, float outerRadius, float height, float arc, int sides);

/// A star in the xy plane, seen from -z, with hollow flanks and a spike straight up. Each spike is
/// shortened by up to the fraction `jitter` of its length.
MeshData Star(float innerRadius, float outerRadius, int spikes, float jitter, std::uint32_t seed);

/// A cloud, bush or crown: `count` balls that fill an ellipsoid, the largest in the middle.
MeshData Cluster(Vec3 radii, int count, int sides, std::uint32_t seed);

}  // namespace vf::primitives

#pragma once

#include <functional>

#include "engine/geometry/mesh_data.h"

namespace vf {

/// Roughly how far a point is from a surface: negative inside, positive outside.
using DistanceFunction = std::function<float(const Vec3&)>;

/// The outward direction at a point, measured over `step` metres. A longer step softens detail.
Vec3 SurfaceNormal(const DistanceFunction& distance, const Vec3& point, float step);

/// Moves a point that is near the surface onto it.
Vec3 ProjectOntoSurface(const DistanceFunction& distance, const Vec3& point);

/// Covers a surface with triangles, one vertex in every cubic cell that it crosses.
/// The surface must lie between the corners `low` and `high`; the result is closed.
MeshData Polygonise(const DistanceFunction& distance, const Vec3& low, const Vec3& high, float cell);

}  // namespace vf

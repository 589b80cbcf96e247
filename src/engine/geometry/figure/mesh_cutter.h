#pragma once

#include <vector>

#include "engine/geometry/mesh_data.h"

namespace vf {

/// A convex volume: the points p with dot(plane, (p, 1)) <= 0 for every plane.
struct ConvexRegion {
    std::vector<Vec4> planes;

    bool Contains(const Vec3& point) const;
};

/// Where a vertex is with the blend shape fully on, which is where regions are measured.
const Vec3& FullPosition(const MeshData& mesh, std::size_t vertex);

/// Splits triangles until each lies wholly inside or outside the region. The surface keeps its
/// shape and stays closed: an edge is always split for both triangles that share it.
void CutAlong(MeshData& mesh, const ConvexRegion& region);

}  // namespace vf

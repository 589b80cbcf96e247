#pragma once

#include <functional>
#include <span>

#include "engine/geometry/figure/mesh_cutter.h"
#include "engine/geometry/shapes/shape.h"

namespace vf {

/// Clothing, a stripe or a tattoo painted straight through a piece from the front, in metres.
/// It is given by one of `box`, `oval`, `outline` and `line`.
struct Marking {
    std::string bone;  ///< In whose space it is measured; the piece's own by default.
    bool mirror = false;
    std::optional<Vec4> box;    ///< Left, bottom, right, top.
    std::optional<Vec4> oval;   ///< Centre and radii.
    std::vector<Vec2> outline;  ///< Convex, in either order.
    std::vector<Vec2> line;
    float width = 0.02f;  ///< Of the line.
    Vec2 depth{-1, 1};    ///< The z from which to which it paints.
    int count = 1;
    Vec2 step;  ///< From one copy to the next.
    Paint color;
    float emissive = 0;

    VF_RECORD(bone, mirror, box, oval, outline, line, width, depth, count, step, color, emissive)

    /// The volumes that it covers, once `placement` has carried it into the mesh's space.
    std::vector<ConvexRegion> Regions(const Mat4& placement) const;
};

/// A change to every vertex inside a region.
struct Coat {
    ConvexRegion region;
    std::function<void(Vertex&)> apply;
};

/// Cuts the mesh along the coats' borders, so that they stay sharp at any level of detail, and
/// gives each triangle the last coat that covers it.
void ApplyCoats(MeshData& mesh, std::span<const Coat> coats);

}  // namespace vf

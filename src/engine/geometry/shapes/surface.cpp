/*
 * Builds skins from vertices that are already in the mesh, adding only indices. A round shape is a
 * stack of equally long loops, which JoinAllLoops joins pair by pair through JoinLoops and
 * AddTriangle. Loops listed from the bottom up, with corners in AroundY's order, get faces whose
 * right-hand normal points outward.
 */
#include "engine/geometry/shapes/surface.h"

#include <cmath>
#include <numbers>

namespace vf {

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    const Vec3 area = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
    // Compares the squared length of the cross product, which is twice the area, and so avoids a
    // root.
    if (glm::dot(area, area) > 1e-18f) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
}

void JoinLoops(MeshData& mesh, std::uint32_t lower, std::uint32_t upper, int sides) {
    const auto count = static_cast<std::uint32_t>(sides);
    for (std::uint32_t side = 0; side < count; ++side) {
        // Wraps at the last corner, so a loop need not repeat its first vertex.
        const std::uint32_t next = (side + 1) % count;
        AddTriangle(mesh, lower + side, lower + next, upper + next);
        AddTriangle(mesh, lower + side, upper + next, upper + side);
    }
}

void JoinAllLoops(MeshData& mesh, int sides) {
    const auto count = static_cast<std::uint32_t>(sides);
    // The number of vertices must be a multiple of `sides`, or the last band would read past the
    // end.
    for (std::uint32_t upper = count; upper < mesh.vertices.size(); upper += count) {
        JoinLoops(mesh, upper - count, upper, sides);
    }
}

Vec3 AroundY(float turn) {
    const float angle = turn * 2.0f * std::numbers::pi_v<float>;
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

}  // namespace vf

/*
 * Cuts a triangle mesh along the planes of a convex region, one plane after another. For each
 * plane, AddCrossings first puts one new vertex on every edge that needs it, and SplitTriangles
 * then divides all triangles that own such an edge. Keeping the two steps apart lets both
 * neighbours of an edge use the same vertex, so no gap opens. Skin and morph data, where present,
 * grow in step with the vertices.
 */
#include "engine/geometry/figure/mesh_cutter.h"

#include <algorithm>
#include <map>
#include <span>

#include "engine/geometry/figure/skinning.h"

namespace vf {
namespace {

/// A vertex nearer to a plane than this (metres) counts as on it, which spares slivers.
constexpr float kOnPlane = 0.0008f;

using Edge = std::pair<std::uint32_t, std::uint32_t>;
using Triangle = std::span<const std::uint32_t, 3>;

Triangle TriangleAt(const MeshData& mesh, std::size_t index) { return Triangle(&mesh.indices[index * 3], 3); }

// The smaller index comes first, so that two triangles that run along an edge in opposite
// directions find the same key.
Edge EdgeOf(Triangle triangle, int side) { return std::minmax(triangle[side], triangle[(side + 1) % 3]); }

float Height(const Vec4& plane, const Vec3& point) { return glm::dot(plane, Vec4(point, 1.0f)); }

// True once a single plane has all three corners outside it or within the tolerance. A false
// answer is cautious: the triangle may still miss the region near one of its corners.
bool IsClearOf(const MeshData& mesh, Triangle triangle, const ConvexRegion& region) {
    return std::ranges::any_of(region.planes, [&](const Vec4& plane) {
        return std::ranges::all_of(
            triangle, [&](std::uint32_t vertex) { return Height(plane, FullPosition(mesh, vertex)) > -kOnPlane; });
    });
}

std::uint32_t AddVertexOn(MeshData& mesh, const Edge& edge, float t) {
    const auto [a, b] = edge;
    Vertex vertex = mesh.vertices[a];
    const Vertex& other = mesh.vertices[b];
    vertex.position = glm::mix(vertex.position, other.position, t);
    vertex.normal = glm::normalize(glm::mix(vertex.normal, other.normal, t));
    vertex.hullNormal = glm::mix(vertex.hullNormal, other.hullNormal, t);
    vertex.crease = glm::mix(vertex.crease, other.crease, t);
    mesh.vertices.push_back(vertex);
    if (!mesh.morph.empty()) {
        // Copied, not referred to, because push_back may move the array.
        const MorphVertex from = mesh.morph[a], to = mesh.morph[b];
        mesh.morph.push_back({glm::mix(from.position, to.position, t),
                              glm::normalize(glm::mix(from.normal, to.normal, t)),
                              glm::mix(from.crease, to.crease, t)});
    }
    if (!mesh.skin.empty()) {
        BoneInfluence influence;
        influence.Add(mesh.skin[a], 1.0f - t);
        influence.Add(mesh.skin[b], t);
        mesh.skin.push_back(influence.StrongestFour());
    }
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

/// Adds a vertex wherever the plane crosses an edge of a triangle that may reach into the region.
std::map<Edge, std::uint32_t> AddCrossings(MeshData& mesh, const Vec4& plane, const ConvexRegion& region) {
    std::map<Edge, std::uint32_t> crossings;
    for (std::size_t index = 0; index < mesh.TriangleCount(); ++index) {
        const Triangle triangle = TriangleAt(mesh, index);
        if (IsClearOf(mesh, triangle, region)) continue;
        for (int side = 0; side < 3; ++side) {
            const Edge edge = EdgeOf(triangle, side);
            const float a = Height(plane, FullPosition(mesh, edge.first));
            const float b = Height(plane, FullPosition(mesh, edge.second));
            const bool crosses = std::min(a, b) < -kOnPlane && std::max(a, b) > kOnPlane;
            // The heights give the place along the edge: 0.003 and -0.001 make t = 0.003 / 0.004 =
            // 0.75. The divisor cannot be zero, since the two lie beyond the tolerance on opposite
            // sides.
            if (crosses && !crossings.contains(edge)) crossings[edge] = AddVertexOn(mesh, edge, a / (a - b));
        }
    }
    return crossings;
}

/// Halves triangles at their crossed edges. The halves are looked at again, for a second crossing.
void SplitTriangles(MeshData& mesh, const std::map<Edge, std::uint32_t>& crossings) {
    // The count is read anew each time because halves are appended as the loop runs. It ends
    // because edges that touch a new vertex are never among the crossings.
    for (std::size_t index = 0; index < mesh.TriangleCount(); ++index) {
        for (int side = 0; side < 3; ++side) {
            const Triangle triangle = TriangleAt(mesh, index);
            const auto crossing = crossings.find(EdgeOf(triangle, side));
            if (crossing == crossings.end()) continue;
            // Both are copied before the next two statements, which overwrite a corner that
            // `triangle` views and may move the whole index array.
            const std::uint32_t end = triangle[(side + 1) % 3], apex = triangle[(side + 2) % 3];
            mesh.indices[index * 3 + (side + 1) % 3] = crossing->second;
            mesh.indices.insert(mesh.indices.end(), {crossing->second, end, apex});
        }
    }
}

}  // namespace

// Points on a plane count as inside, and a region without planes contains everything.
bool ConvexRegion::Contains(const Vec3& point) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return Height(plane, point) <= 0.0f; });
}

const Vec3& FullPosition(const MeshData& mesh, std::size_t vertex) {
    return mesh.morph.empty() ? mesh.vertices[vertex].position : mesh.morph[vertex].position;
}

void CutAlong(MeshData& mesh, const ConvexRegion& region) {
    for (const Vec4& plane : region.planes) {
        const auto crossings = AddCrossings(mesh, plane, region);
        if (!crossings.empty()) SplitTriangles(mesh, crossings);
    }
}

}  // namespace vf

/*
 * Edits triangle meshes in place: completes, joins, moves, smooths and flattens them. The methods
 * keep skin and morph either empty or parallel to the vertices. Smoothing goes by position and not
 * by index, so vertices that were split for a seam still get one common normal.
 */
#include "engine/geometry/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace vf {
namespace {

Vec3 UnitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-20f ? vector / length : Vec3(0.0f);
}

/// For each vertex, the first one that lies in the same place, to a tenth of a millimetre.
std::vector<std::uint32_t> WeldByPosition(const std::vector<Vertex>& vertices) {
    std::map<std::array<long, 3>, std::uint32_t> firstAt;
    std::vector<std::uint32_t> welded;
    welded.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        const Vec3 cell = vertex.position * 1e4f;
        const std::array key{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
        // An existing entry is left alone, so later vertices get the index of the first. An x of
        // 0.12341 and one of 0.12344 both round to 1234 and can share a key.
        welded.push_back(firstAt.try_emplace(key, welded.size()).first->second);
    }
    return welded;
}

/// Triangles count by their angle at the corner, so the way a face is split does not matter.
void AverageNormals(MeshData& mesh, Vec3 Vertex::*result) {
    const std::vector<std::uint32_t> welded = WeldByPosition(mesh.vertices);
    std::vector<Vec3> sums(mesh.vertices.size(), Vec3(0.0f));
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        const auto position = [&](std::size_t step) {
            // Walks round the corner's own triangle: for corner 4, steps 0, 1 and 2 read corners
            // 4, 5 and 3.
            return mesh.vertices[mesh.indices[corner - corner % 3 + (corner + step) % 3]].position;
        };
        const Vec3 first = position(1) - position(0);
        const Vec3 second = position(2) - position(0);
        const Vec3 normal = glm::cross(first, second);
        // The cross product's length and the dot product share the same scale, so atan2 gives the
        // angle without normalising the edges.
        const float angle = std::atan2(glm::length(normal), glm::dot(first, second));
        if (glm::length(normal) > 1e-12f) sums[welded[mesh.indices[corner]]] += UnitOrZero(normal) * angle;
    }
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 average = UnitOrZero(sums[welded[i]]);
        // Where only degenerate triangles meet, or none, the vertex keeps the direction it had.
        if (average != Vec3(0.0f)) mesh.vertices[i].*result = average;
    }
}

template <class T>
void GiveEachCornerItsOwn(std::vector<T>& values, const std::vector<std::uint32_t>& indices) {
    if (values.empty()) return;
    std::vector<T> copies;
    copies.reserve(indices.size());
    for (const std::uint32_t index : indices) copies.push_back(values[index]);
    values = std::move(copies);
}

}  // namespace

void MeshData::CompleteSkin() { skin.resize(vertices.size()); }

void MeshData::CompleteMorph() {
    for (std::size_t i = morph.size(); i < vertices.size(); ++i) {
        morph.push_back({vertices[i].position, vertices[i].normal, vertices[i].crease});
    }
}

void MeshData::Append(const MeshData& other) {
    const bool skinned = !skin.empty() || !other.skin.empty();
    const bool morphed = !morph.empty() || !other.morph.empty();
    // This mesh's own gaps must be filled before the other's entries are added, or those would
    // line up with the wrong vertices. Appending 3 skinned vertices to 4 bare ones fills skin to
    // 4, then brings it to 7. The second round below covers the opposite case, where the other
    // mesh has none.
    if (skinned) CompleteSkin();
    if (morphed) CompleteMorph();

    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    skin.insert(skin.end(), other.skin.begin(), other.skin.end());
    morph.insert(morph.end(), other.morph.begin(), other.morph.end());
    for (const std::uint32_t index : other.indices) indices.push_back(base + index);

    if (skinned) CompleteSkin();
    if (morphed) CompleteMorph();
}

void MeshData::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The cofactors of a mirroring matrix point normals inwards, and this sign turns them back. A
    // flip of x has the cofactors diag(1, -1, -1); times -1 they become diag(-1, 1, 1), which
    // reverses x only.
    const float side = glm::determinant(linear) < 0.0f ? -1.0f : 1.0f;
    // The cofactors turn normals as the inverse transpose does, and survive a scale of zero.
    const glm::mat3 turn = glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                                     glm::cross(linear[0], linear[1])) *
                           side;
    const auto move = [&](auto& vertex) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1.0f));
        vertex.normal = UnitOrZero(turn * vertex.normal);
    };
    std::ranges::for_each(morph, move);
    for (Vertex& vertex : vertices) {
        move(vertex);
        // A hull normal of zero means that the outline follows the normal, and it stays zero here.
        vertex.hullNormal = UnitOrZero(turn * vertex.hullNormal);
    }
    if (side > 0.0f) return;
    // Mirroring reverses the winding; swapping two corners makes the cross product point outwards
    // again.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void MeshData::SmoothNormals() { AverageNormals(*this, &Vertex::normal); }

void MeshData::SmoothHullNormals() { AverageNormals(*this, &Vertex::hullNormal); }

void MeshData::MakeFlat() {
    // Smoothed before the split, while there are fewer vertices to go through; the copies then
    // carry the result.
    SmoothHullNormals();
    GiveEachCornerItsOwn(vertices, indices);
    GiveEachCornerItsOwn(skin, indices);
    GiveEachCornerItsOwn(morph, indices);
    // Corner i now owns vertex i. The old indices are needed by all three calls above, so they are
    // overwritten last.
    std::iota(indices.begin(), indices.end(), 0u);
    const auto flatten = [](auto& corners) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 normal = UnitOrZero(glm::cross(corners[i + 1].position - corners[i].position,
                                                      corners[i + 2].position - corners[i].position));
            // A triangle without area has no direction of its own and keeps the normals it had.
            if (normal == Vec3(0.0f)) continue;
            for (std::size_t k = i; k < i + 3; ++k) corners[k].normal = normal;
        }
    };
    flatten(vertices);
    // The blend shape gets normals from its own positions, since it can tilt a face.
    flatten(morph);
}

}  // namespace vf

/*
 * Generates each level of a mesh on first request and can free its triangles later. Data,
 * DataForDevice, Generated and Bounds all go through Prepared, and differ in the Use they pass.
 * Each level has its own mutex, so threads wait only for the level they share.
 */
#include "engine/geometry/mesh.h"

#include "engine/data/describe.h"

namespace vf {
namespace {

BoundingSphere BoundsOf(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec3 low = mesh.vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The centre is that of the bounding box; the radius then reaches the farthest vertex.
    BoundingSphere bounds{(low + high) / 2.0f};
    for (const Vertex& vertex : mesh.vertices) {
        bounds.radius = std::max(bounds.radius, Distance(vertex.position, bounds.center));
    }
    return bounds;
}

}  // namespace

VF_DESCRIBE(Mesh) {}

int Mesh::LodFor(float pixels) const {
    // With two levels, 300 pixels wants level 1, which becomes 1 - (3 - 2) = 0.
    const int wanted = pixels > 440 ? 0 : pixels > 250 ? 1 : 2;
    // With fewer levels it is the finest that is missing.
    return std::max(wanted - (kMaxLods - LodCount()), 0);
}

const MeshData& Mesh::Data(int lod) const { return Prepared(lod, Use::KeptTriangles).data; }

const MeshData& Mesh::DataForDevice(int lod) const { return Prepared(lod, Use::Triangles).data; }

const MeshData& Mesh::Generated(int lod) const { return Prepared(lod, Use::Poses).data; }

bool Mesh::IsGenerated(int lod) const {
    Level& level = levels_.at(lod);
    // A failed try means that another thread holds the level, perhaps to generate it, so the
    // answer is no.
    const std::unique_lock lock(level.mutex, std::try_to_lock);
    return lock.owns_lock() && level.isGenerated;
}

void Mesh::DropTriangles(int lod) const {
    Level& level = levels_.at(lod);
    const std::scoped_lock lock(level.mutex);
    if (level.isKept || !level.isGenerated) return;
    // The bounds stay in the level, so Bounds and Generated need no new run. References from
    // DataForDevice now see empty arrays.
    level.data = {.bindPoses = level.data.bindPoses, .morphBindPoses = level.data.morphBindPoses};
    level.isDropped = true;
}

const BoundingSphere& Mesh::Bounds() const { return Prepared(LodCount() - 1, Use::Poses).bounds; }

const Mesh::Level& Mesh::Prepared(int lod, Use use) const {
    lod = std::clamp(lod, 0, std::min(LodCount(), kMaxLods) - 1);
    Level& level = levels_[lod];
    const std::scoped_lock lock(level.mutex);
    if (!level.isGenerated || (level.isDropped && use != Use::Poses)) {
        level.data = Generate(lod);
        level.data.vertices.shrink_to_fit();
        level.data.indices.shrink_to_fit();
        level.data.skin.shrink_to_fit();
        level.data.morph.shrink_to_fit();
        level.bounds = BoundsOf(level.data);
        level.isGenerated = true;
        level.isDropped = false;
    }
    // Once set, this is never cleared, so references handed out by Data keep their triangles.
    level.isKept = level.isKept || use == Use::KeptTriangles;
    return level;
}

}  // namespace vf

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
    BoundingSphere bounds{(low + high) / 2.0f};
    for (const Vertex& vertex : mesh.vertices) {
        bounds.radius = std::max(bounds.radius, Distance(vertex.position, bounds.center));
    }
    return bounds;
}

}  // namespace

VF_DESCRIBE(Mesh) {}

int Mesh::LodFor(float pixels) const {
    const int wanted = pixels > 440 ? 0 : pixels > 250 ? 1 : 2;
    // With fewer levels it is the finest that is missing.
    return std::max(wanted - (kMaxLods - LodCount()), 0);
}

const MeshData& Mesh::Data(int lod) const { return Generated(lod).data; }

void Mesh::DropTriangles(int lod) const {
    if (!IsOnlyDrawn()) return;
    MeshData& data = levels_.at(lod).data;
    data = {.bindPoses = data.bindPoses, .morphBindPoses = data.morphBindPoses};
}

const BoundingSphere& Mesh::Bounds() const { return Generated(LodCount() - 1).bounds; }

const Mesh::Level& Mesh::Generated(int lod) const {
    lod = std::clamp(lod, 0, std::min(LodCount(), kMaxLods) - 1);
    Level& level = levels_[lod];
    std::call_once(level.generated, [&] {
        level.data = Generate(lod);
        level.data.vertices.shrink_to_fit();
        level.data.indices.shrink_to_fit();
        level.data.skin.shrink_to_fit();
        level.data.morph.shrink_to_fit();
        level.bounds = BoundsOf(level.data);
    });
    return level;
}

}  // namespace vf

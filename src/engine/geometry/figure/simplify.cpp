/*
 * Thins out a mesh with meshoptimizer, then packs what is left. Simplified only picks a shorter
 * index list over the old vertices, so RemoveUnusedVertices must follow to drop the ones no longer
 * used. That step applies a single remap to vertices, skin and morph, which keeps the three arrays
 * parallel.
 */
#include "engine/geometry/figure/simplify.h"

#include <meshoptimizer.h>

#include "engine/geometry/figure/mesh_cutter.h"

namespace vf {
namespace {

template <class T>
void Reorder(std::vector<T>& values, const std::vector<unsigned>& remap, std::size_t count) {
    // An absent skin or morph must stay empty; resizing it would fill it with default entries.
    if (values.empty()) return;
    meshopt_remapVertexBuffer(values.data(), values.data(), values.size(), sizeof(T), remap.data());
    values.resize(count);
}

}  // namespace

MeshData Simplified(const MeshData& mesh, float tolerance) {
    if (mesh.indices.empty()) return mesh;
    std::vector<Vec3> positions(mesh.vertices.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = FullPosition(mesh, i);
    const float extent = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));

    MeshData result = mesh;
    // The target of 0 indices leaves the error as the only limit. meshoptimizer takes it relative
    // to the mesh's size: 0.01 m at an extent of 2 becomes 0.005.
    result.indices.resize(meshopt_simplify(result.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                           &positions[0].x, positions.size(), sizeof(Vec3), 0, tolerance / extent, 0,
                                           nullptr));
    meshopt_optimizeVertexCache(result.indices.data(), result.indices.data(), result.indices.size(), positions.size());
    RemoveUnusedVertices(result);
    return result;
}

void RemoveUnusedVertices(MeshData& mesh) {
    std::vector<unsigned> remap(mesh.vertices.size());
    const std::size_t count =
        meshopt_optimizeVertexFetchRemap(remap.data(), mesh.indices.data(), mesh.indices.size(), remap.size());
    meshopt_remapIndexBuffer(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), remap.data());
    Reorder(mesh.vertices, remap, count);
    Reorder(mesh.skin, remap, count);
    Reorder(mesh.morph, remap, count);
}

}  // namespace vf

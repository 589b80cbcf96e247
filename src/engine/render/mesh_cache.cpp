#include "engine/render/mesh_cache.h"

#include <meshoptimizer.h>

namespace vf {
namespace {

template <class T>
void AddStream(gl::Geometry& geometry, const std::vector<T>& values, std::initializer_list<gl::Attribute> attributes) {
    geometry.SetVertices(geometry.AddStream(sizeof(T), attributes), std::as_bytes(std::span(values)));
}

void AddSkin(gl::Geometry& geometry, MeshData whole) {
    whole.CompleteSkin();
    whole.CompleteMorph();
    AddStream(geometry, whole.skin,
              {{7, 4, offsetof(BoneWeights, bones), gl::AttributeType::Byte}, {8, 4, offsetof(BoneWeights, weights)}});
    AddStream(geometry, whole.morph, {{9, 3, offsetof(MorphVertex, position)}, {10, 4, offsetof(MorphVertex, normal)}});
}

gl::Geometry Upload(const MeshData& data, bool skinned) {
    gl::Geometry geometry;
    AddStream(geometry, data.vertices,
              {{0, 3, offsetof(Vertex, position)},
               {1, 3, offsetof(Vertex, normal)},
               {2, 3, offsetof(Vertex, hullNormal)},
               {3, 2, offsetof(Vertex, uv)},
               {4, 4, offsetof(Vertex, color)},
               {5, 3, offsetof(Vertex, shade)},
               {6, 4, offsetof(Vertex, crease)}});
    if (skinned) AddSkin(geometry, data);

    std::vector<std::uint32_t> indices(data.indices.size());
    meshopt_optimizeVertexCache(indices.data(), data.indices.data(), indices.size(), data.vertices.size());
    geometry.SetIndices(indices);
    return geometry;
}

}  // namespace

MeshCache::MeshCache() : empty_({.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}}) {}

const gl::Geometry& MeshCache::Get(const Mesh& mesh, int lod, bool skinned) {
    const std::tuple key{&mesh, lod, skinned};
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{&mesh, Upload(mesh.Data(lod), skinned)}).first;
    return found->second.geometry;
}

void MeshCache::DropDestroyed() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.mesh; });
}

}  // namespace vf

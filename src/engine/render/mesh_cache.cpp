#include "engine/render/mesh_cache.h"

#include <meshoptimizer.h>

namespace vf {
namespace {

template <class T>
void AddStream(gl::Geometry& geometry, const std::vector<T>& values, std::initializer_list<gl::Attribute> attributes) {
    geometry.SetVertices(geometry.AddStream(sizeof(T), attributes), std::as_bytes(std::span(values)));
}

// On the device, all but positions and weights have half the precision, which saves a third of the memory.
template <glm::length_t N>
using Halves = glm::vec<N, std::uint16_t>;

struct DeviceVertex {
    Vec3 position;
    Halves<3> normal;
    Halves<3> hullNormal;
    Halves<2> uv;
    Halves<4> color;
    Halves<4> surface;
    Halves<3> shade;
};

struct DeviceMorph {
    Vec3 position;
    Halves<4> normalAndCrease;
};

template <glm::length_t N>
Halves<N> Halved(const glm::vec<N, float>& value) {
    Halves<N> halves;
    for (glm::length_t i = 0; i < N; ++i) halves[i] = meshopt_quantizeHalf(value[i]);
    return halves;
}

constexpr auto kHalf = gl::AttributeType::HalfFloat;

void AddVertices(gl::Geometry& geometry, const std::vector<Vertex>& vertices) {
    std::vector<DeviceVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        packed.push_back(
            {vertex.position, Halved(vertex.normal), Halved(vertex.hullNormal), Halved(vertex.uv), Halved(vertex.color),
             Halved(Vec4(vertex.crease, vertex.emissive, vertex.gloss, vertex.outline)), Halved(vertex.shade)});
    }
    AddStream(geometry, packed,
              {{0, 3, offsetof(DeviceVertex, position)},
               {1, 3, offsetof(DeviceVertex, normal), kHalf},
               {2, 3, offsetof(DeviceVertex, hullNormal), kHalf},
               {3, 2, offsetof(DeviceVertex, uv), kHalf},
               {4, 4, offsetof(DeviceVertex, color), kHalf},
               {5, 3, offsetof(DeviceVertex, shade), kHalf},
               {6, 4, offsetof(DeviceVertex, surface), kHalf}});
}

void AddSkin(gl::Geometry& geometry, MeshData whole) {
    whole.CompleteSkin();
    whole.CompleteMorph();
    AddStream(geometry, whole.skin,
              {{7, 4, offsetof(BoneWeights, bones), gl::AttributeType::Byte}, {8, 4, offsetof(BoneWeights, weights)}});
    std::vector<DeviceMorph> packed;
    packed.reserve(whole.morph.size());
    for (const MorphVertex& vertex : whole.morph)
        packed.push_back({vertex.position, Halved(Vec4(vertex.normal, vertex.crease))});
    AddStream(geometry, packed,
              {{9, 3, offsetof(DeviceMorph, position)}, {10, 4, offsetof(DeviceMorph, normalAndCrease), kHalf}});
}

gl::Geometry Upload(const MeshData& data, bool skinned) {
    gl::Geometry geometry;
    AddVertices(geometry, data.vertices);
    if (skinned) AddSkin(geometry, data);

    std::vector<std::uint32_t> indices(data.indices.size());
    meshopt_optimizeVertexCache(indices.data(), data.indices.data(), indices.size(), data.vertices.size());
    geometry.SetIndices(indices);
    return geometry;
}

}  // namespace

MeshCache::MeshCache() : empty_({.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}}) {}

const gl::Geometry& MeshCache::Get(const Mesh& mesh, int lod, bool skinned) {
    // A mesh with bones is uploaded once, with them, whoever draws it.
    skinned = skinned || !mesh.Data(lod).bindPoses.empty();
    const std::tuple key{&mesh, lod, skinned};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        found = entries_.emplace(key, Entry{&mesh, Upload(mesh.Data(lod), skinned)}).first;
        mesh.DropTriangles(lod);
    }
    return found->second.geometry;
}

void MeshCache::DropDestroyed() {
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.mesh; });
}

}  // namespace vf

/*
 * Packs mesh data into compact vertex streams and uploads it the first time a mesh, a level of
 * detail and a skinned flag are asked for together; later calls of Get find the same geometry.
 * Skin and morph have streams of their own, added only for skinned geometry. UploadExpected fills
 * the cache ahead of drawing from the meshes announced with Expect, and DropDestroyed removes the
 * entries whose mesh is gone.
 */
#include "engine/render/mesh_cache.h"

#include <meshoptimizer.h>

#include <array>
#include <limits>

namespace vf {
namespace {

template <class T>
void AddStream(gl::Geometry& geometry, const std::vector<T>& values, std::initializer_list<gl::Attribute> attributes) {
    geometry.SetVertices(geometry.AddStream(sizeof(T), attributes), std::as_bytes(std::span(values)));
}

// On the device, all but positions and weights have half the precision, which saves a third of the memory.
template <glm::length_t N>
using Halves = glm::vec<N, std::uint16_t>;

// Goes to the device byte for byte, so the offsets, counts and types listed in AddVertices must
// follow any change here.
struct DeviceVertex {
    Vec3 position;
    Halves<3> normal;
    Halves<3> hullNormal;
    Halves<2> uv;
    Halves<4> color;
    Halves<4> surface;
    Halves<3> shade;
};

struct DeviceSkin {
    std::array<std::uint8_t, 4> bones;
    glm::vec<4, std::uint16_t> weights;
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

// Takes a copy, because completing the skin and the morph changes the data, and the caller's must
// stay as it is.
void AddSkin(gl::Geometry& geometry, MeshData whole) {
    whole.CompleteSkin();
    whole.CompleteMorph();
    std::vector<DeviceSkin> skin;
    skin.reserve(whole.skin.size());
    for (const BoneWeights& weights : whole.skin) {
        // The device reads 0 to 65535 as 0 to 1, so a weight of 0.25 becomes 16384. The clamp
        // comes first, as a value out of range would not fit 16 bits.
        skin.push_back({weights.bones,
                        glm::vec<4, std::uint16_t>(glm::round(glm::clamp(weights.weights, 0.0f, 1.0f) * 65535.0f))});
    }
    AddStream(geometry, skin,
              {{7, 4, offsetof(DeviceSkin, bones), gl::AttributeType::Byte},
               {8, 4, offsetof(DeviceSkin, weights), gl::AttributeType::NormalizedShort}});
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
    // Reorders triangles only, so the vertices uploaded above keep their numbers.
    meshopt_optimizeVertexCache(indices.data(), data.indices.data(), indices.size(), data.vertices.size());
    // 65536 vertices still fit 16 bits, as the highest index is then 65535.
    if (data.vertices.size() > std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
        geometry.SetIndices(indices);
    } else {
        geometry.SetIndices(std::vector<std::uint16_t>(indices.begin(), indices.end()));
    }
    return geometry;
}

}  // namespace

// The three default vertices coincide, which leaves the triangle without area.
MeshCache::MeshCache() : empty_({.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}}) {}

const gl::Geometry& MeshCache::Get(const Mesh& mesh, int lod, bool skinned) {
    // A mesh with bones is uploaded once, with them, whoever draws it.
    skinned = skinned || !mesh.Generated(lod).bindPoses.empty();
    const std::tuple key{&mesh, lod, skinned};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // The upload has to come before the mesh drops its triangles. A reference handed out stays
        // valid while other entries are added, until DropDestroyed erases its own.
        found = entries_.emplace(key, Entry{&mesh, Upload(mesh.DataForDevice(lod), skinned)}).first;
        mesh.DropTriangles(lod);
    }
    return found->second.geometry;
}

void MeshCache::DropDestroyed() {
    // The bare pointer in the key can't tell that its mesh has died; the Ref in the entry can.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.mesh; });
}

void MeshCache::Expect(const Mesh& mesh, bool skinned) { expected_.emplace_back(&mesh, skinned); }

void MeshCache::UploadExpected() {
    // A mesh stays listed until its levels are all uploaded. With three levels of which the last
    // isn't generated yet, levels 0 and 1 go up now; the next call finds those two in the cache
    // and tries level 2 again.
    std::erase_if(expected_, [this](const auto& expected) {
        const auto& [mesh, skinned] = expected;
        if (!mesh) return true;
        bool isDone = true;
        for (int lod = 0; lod < std::min(mesh->LodCount(), Mesh::kMaxLods); ++lod) {
            if (mesh->IsGenerated(lod)) {
                Get(*mesh, lod, skinned);
            } else {
                isDone = false;
            }
        }
        return isDone;
    });
}

}  // namespace vf

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace vf {

/// A corner of a mesh, with everything that the toon shader paints it by.
struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    /// Where the ink outline is pushed. Zero follows `normal`; flat-shaded meshes need a smooth
    /// direction here (SmoothHullNormals), or their outline cracks at every edge.
    Vec3 hullNormal{0.0f};
    Vec2 uv{0.0f};
    Vec4 color{1.0f};
    Vec3 shade{0.66f, 0.525f, 0.785f};  ///< Multiplies the colour on the side away from the light.
    float crease = 0.0f;                ///< 0..1: how deep in a fold the vertex lies.
    float emissive = 0.0f;              ///< 0..1 fades the shading out; above 1 (up to 4) it blooms.
    float gloss = 0.0f;                 ///< 0..1: strength of the white highlight.
    float outline = 1.0f;               ///< 0..2: multiplies the material's outline width.
};

/// The bones that move a vertex, as indices into MeshData::bindPoses. The weights sum to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Where a vertex is when the blend shape is fully on. Absolute values, not differences.
struct MorphVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float crease = 0.0f;
};

/// Triangles in memory. cross(b - a, c - a) points out of the surface: seen from outside, the
/// corners run clockwise.
struct MeshData {
    static constexpr int kMaxBones = 32;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BoneWeights> skin;   ///< Empty, or one for each vertex.
    std::vector<MorphVertex> morph;  ///< Empty, or one for each vertex.
    /// For each bone, the matrix from the mesh's space to that bone's own.
    std::vector<Mat4> bindPoses;
    /// Empty, or the bind poses that go with `morph`, where the blend shape moves joints.
    std::vector<Mat4> morphBindPoses;

    std::size_t TriangleCount() const { return indices.size() / 3; }

    /// Binds the vertices that have no weights to bone 0.
    void CompleteSkin();
    /// Lets the vertices that have no blend shape keep their place.
    void CompleteMorph();
    /// Adds another mesh's triangles, completing skin and morph if either has them. Bind poses stay this mesh's.
    void Append(const MeshData& other);
    /// Moves positions, normals and the blend shape; a mirroring matrix keeps the outside out.
    void Transform(const Mat4& matrix);
    /// Normals averaged over the triangles that meet at each position.
    void SmoothNormals();
    /// The same average, as the direction of the outline only.
    void SmoothHullNormals();
    /// Gives every triangle its own corners and one normal, keeping the outline closed.
    void MakeFlat();
};

}  // namespace vf

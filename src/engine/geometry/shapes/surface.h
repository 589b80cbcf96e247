#pragma once

#include <cstdint>

#include "engine/geometry/mesh_data.h"

namespace vf {

/// Adds a triangle unless it has no area, as happens at the poles of round shapes.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

/// Joins two closed loops of `sides` vertices, given by their first indices, with a band of faces.
void JoinLoops(MeshData& mesh, std::uint32_t lower, std::uint32_t upper, int sides);

/// Joins all of a mesh's vertices, taken as consecutive loops of `sides`, into one skin.
void JoinAllLoops(MeshData& mesh, int sides);

/// The unit direction in the xz plane at a fraction of a full turn from +z toward +x.
Vec3 AroundY(float turn);

}  // namespace vf

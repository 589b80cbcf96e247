#pragma once

#include "engine/geometry/mesh_data.h"

namespace vf {

/// The same surface with as few triangles as keep it within `tolerance` metres of the original.
MeshData Simplified(const MeshData& mesh, float tolerance);

/// Drops the vertices that no triangle uses, with their weights and blend shape.
void RemoveUnusedVertices(MeshData& mesh);

}  // namespace vf

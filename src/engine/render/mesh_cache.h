#pragma once

#include <map>

#include "engine/geometry/mesh.h"
#include "engine/render/gl/geometry.h"

namespace vf {

/// The copies of meshes on the device, laid out as shaders/common/mesh.glsl reads them.
class MeshCache {
public:
    MeshCache();

    const gl::Geometry& Get(const Mesh& mesh, int lod, bool skinned);
    /// A triangle without area.
    const gl::Geometry& EmptyTriangle(bool skinned) { return Get(empty_, 0, skinned); }
    /// Call it before each frame: a new mesh may have the address of one that is gone.
    void DropDestroyed();

private:
    struct Entry {
        Ref<const Mesh> mesh;
        gl::Geometry geometry;
    };

    FixedMesh empty_;
    std::map<std::tuple<const Mesh*, int, bool>, Entry> entries_;
};

}  // namespace vf

/*
 * Loads a mesh made of shapes and generates its triangles, with fewer sides at the coarser level;
 * unknown colour names fail on loading, since building would silently fall back.
 */
#include "engine/geometry/shapes/shape_mesh.h"

#include "engine/base/text.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(ShapeMesh) { VF_FIELDS(shapes, palette, seed, detail); }

void ShapeMesh::Load(const Value& source, Loader& loader) {
    Mesh::Load(source, loader);
    if (const auto unknown = FindUnknownColor(shapes, palette)) {
        source.Require("shapes").Fail(Concat("the palette has no colour '", *unknown, "'"));
    }
    // Set last, so that ReadValue can recognise a mesh that includes itself.
    isLoaded_ = true;
}

MeshData ShapeMesh::Generate(int lod) const {
    constexpr float kCoarseDetail = 0.65f;
    return BuildShapes(shapes, palette, lod == 0 ? detail : detail * kCoarseDetail, seed);
}

}  // namespace vf

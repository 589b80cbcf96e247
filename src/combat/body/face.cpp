/*
 * Puts the texture of an expression on the face's mesh, from its own list or, when that is empty,
 * from a FigureLook among the mesh's parents. The expression is recorded even if there is no mesh
 * to show it.
 */
#include "combat/body/face.h"

#include "engine/data/describe.h"
#include "engine/figure/figure_look.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(Face) {
    VF_FIELDS(faces, faceMr);
    VF_OPERATIONS(SetFace);
}

void Face::SetFace(TypeFace face) {
    shown_ = face;
    if (!faceMr) return;
    const FigureLook* look = faces.empty() ? faceMr->node().GetInParents<FigureLook>() : nullptr;
    const auto& textures = look ? look->Faces() : faces;
    const auto index = static_cast<size_t>(face);
    // With three textures, Dead has index 4 and leaves the present one in place.
    if (index < textures.size()) faceMr->OwnMaterial().SetTexture("_MainTex", textures[index]);
}

}  // namespace vf

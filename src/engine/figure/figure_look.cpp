/*
 * Hands a figure's generated meshes to three renderers and ties the body's bones to the nodes of
 * this rig. Created runs the same Wear as a later change of figure, so Wear must replace what the
 * former one set.
 */
#include "engine/figure/figure_look.h"

#include "engine/data/describe.h"
#include "engine/figure/figure.h"
#include "engine/figure/streamer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

namespace vf {

VF_DESCRIBE(FigureLook) {
    VF_FIELDS(figure, body, face, hat);
    VF_OPERATIONS(Wear);
}

void FigureLook::Validate(const Value& source) const {
    if (!figure || !body || !face || !hat) source.Fail("it needs a figure and its three renderers");
}

void FigureLook::Wear(Figure* other) {
    figure = other;
    body->mesh = figure->MeshOf(FigurePart::Body);
    face->mesh = figure->MeshOf(FigurePart::Face);
    hat->mesh = figure->MeshOf(FigurePart::Hat);
    body->bones.clear();
    // Skin weights refer to bones by index, so the list keeps the order of BoneNames.
    for (const std::string& name : figure->skeleton->BoneNames()) body->bones.emplace_back(node().Find("$" + name));
    body->blendShapeWeight = figure->muscle * 100;
    if (auto* trail = node().GetInChildren<Streamer>(true)) trail->lift = figure->trailLift;
    // Figure::Load refuses an empty list of faces, so there is a front one.
    ShowFace(Faces().front());
}

const std::vector<Ref<Texture>>& FigureLook::Faces() const { return figure->Faces(); }

void FigureLook::ShowFace(Texture* expression) { face->OwnMaterial().SetTexture("_MainTex", expression); }

}  // namespace vf

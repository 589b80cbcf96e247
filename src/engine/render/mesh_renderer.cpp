/*
 * Draws a mesh in up to three passes: surface, outline and silhouette. Prepare picks the level of
 * detail, updates the pose and fetches the geometry; DrawPass then works out the shader features
 * and device state of one pass and hands over the pose through SetPose. WarmUp sends an empty
 * triangle through the same DrawPass, so that it asks for the same shader variants as real
 * drawing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/data/describe.h"
#include "engine/geometry/mesh.h"
#include "engine/render/draw_context.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/spherify.h"

namespace vf {
namespace {

bool HasOutline(const Material& material) {
    return material.IsOpaque() && material.GetFloat("_Outline") > 0 && material.GetColor("_OutlineColor").a > 0;
}

bool IsDissolving(const Material& material) { return material.GetFloat("_Cutoff") > 0; }

}  // namespace

VF_DESCRIBE(MeshRenderer) { VF_FIELDS(mesh); }

std::optional<BoundingSphere> MeshRenderer::Bounds() const {
    if (!mesh) return std::nullopt;
    const Vec3 scale = glm::abs(node().Scale());
    const BoundingSphere& own = mesh->Bounds();
    // The largest scale keeps the sphere big enough: a radius of 2 under the scale (1, -3, 2)
    // becomes 6.
    return BoundingSphere{node().TransformPoint(own.center), own.radius * std::max({scale.x, scale.y, scale.z})};
}

void MeshRenderer::Draw(DrawContext& context) {
    if (!mesh) return;
    const gl::Geometry& geometry = Prepare(context);
    const bool dissolving = IsDissolving(DrawnMaterial());
    DrawPass(context, geometry, Pass::Surface, dissolving);
    if (HasOutline(DrawnMaterial())) DrawPass(context, geometry, Pass::Outline, dissolving);
}

void MeshRenderer::DrawSilhouette(DrawContext& context) {
    if (mesh && !IsDissolving(DrawnMaterial())) DrawPass(context, Prepare(context), Pass::Silhouette, false);
}

void MeshRenderer::WarmUp(DrawContext& context) const {
    if (mesh) context.meshes.Expect(*mesh, IsSkinned());
    const gl::Geometry& nothing = context.meshes.EmptyTriangle(IsSkinned());
    for (const bool dissolving : {false, true}) {
        // "_Cutoff" may be raised during play, so it is enough that the material has it, even at
        // zero.
        if (dissolving && !DrawnMaterial().HasProperty("_Cutoff")) continue;
        DrawPass(context, nothing, Pass::Surface, dissolving);
        if (HasOutline(DrawnMaterial())) DrawPass(context, nothing, Pass::Outline, dissolving);
    }
    if (DrawnMaterial().GetColor("_SilhouetteColor").a > 0) DrawPass(context, nothing, Pass::Silhouette, false);
}

void MeshRenderer::UpdatePose(int /*lod*/) { pose_ = node().DrawnMatrix(); }

void MeshRenderer::SetPose(const gl::Program& program) const { program.Set("uModel", pose_); }

const gl::Geometry& MeshRenderer::Prepare(DrawContext& context) {
    // Needs a mesh, which the callers check first: without one Bounds is empty too.
    const int lod = mesh->LodFor(context.view.PixelsAcross(*Bounds()));
    UpdatePose(lod);
    return context.meshes.Get(*mesh, lod, IsSkinned());
}

void MeshRenderer::DrawPass(DrawContext& context, const gl::Geometry& geometry, Pass pass, bool dissolving) const {
    // In the order of Pass, whose value is the index.
    constexpr std::array kPassFeatures{"", " OUTLINE", " SILHOUETTE"};
    const std::string features = Concat(IsSkinned() ? "SKINNED" : "", dissolving ? " DISSOLVE" : "",
                                        kPassFeatures.at(static_cast<std::size_t>(pass)));
    gl::State state = DrawnMaterial().State();
    const Vec3 scale = node().Scale();
    // An odd number of negative axes reverses the triangles' winding: (-1, 1, 1) mirrors, (-1, -1,
    // 1) doesn't. The swap below comes after the passes have chosen their culling, so that it
    // reverses their choice too.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // Leaves only the faces turned away, so that the outline doesn't cover the surface.
    if (pass == Pass::Outline) state.cull = gl::Cull::Front;
    if (pass == Pass::Silhouette) state = {gl::Blend::Alpha, gl::Cull::Back, gl::DepthTest::Behind};
    if (mirrored && state.cull != gl::Cull::None) {
        state.cull = state.cull == gl::Cull::Back ? gl::Cull::Front : gl::Cull::Back;
    }

    const gl::Program& program = context.Use(DrawnMaterial(), features);
    gl::Apply(state);
    SetPose(program);
    const bool inflated = inflation && inflation->IsOn();
    // Set even when it is 0, as a program keeps its uniforms and may last have drawn something
    // inflated.
    program.Set("uSpherify", inflated ? Clamp01(inflation->factor) : 0);
    if (inflated) program.Set("uSphere", inflation->Ball());
    geometry.Draw();
    context.triangles += geometry.TriangleCount();
}

}  // namespace vf

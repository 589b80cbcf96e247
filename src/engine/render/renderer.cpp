/*
 * Lists each switched-on renderer in the RenderScene and settles which material it draws with: the
 * shared one, or a copy of its own made on demand.
 */
#include "engine/render/renderer.h"

#include "engine/data/describe.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_scene.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(Renderer) { VF_FIELDS(material, sortingOrder); }

Material& Renderer::SharedMaterial() const {
    static const std::string kDefault = "materials/toon";
    return material ? *material : world().Assets().Require<Material>(kDefault);
}

Material& Renderer::OwnMaterial() {
    // Holds too when `material` has changed since the last copy. The old copy is then destroyed,
    // so don't keep a reference to it.
    if (!HasOwnMaterial()) {
        ownSource_ = &SharedMaterial();
        own_ = ownSource_->Copy();
    }
    return *own_;
}

const Material& Renderer::DrawnMaterial() const { return HasOwnMaterial() ? *own_ : SharedMaterial(); }

void Renderer::WarmUp(DrawContext& context) const {
    constexpr std::array<std::uint32_t, 3> kTriangle{0, 1, 2};
    // The three corners coincide, so the shader is used but no pixel is covered.
    if (material) context.DrawTriangles(*material, std::array<ColoredVertex, 3>{}, kTriangle);
}

void Renderer::SwitchedOn() { world().Get<RenderScene>().renderers.push_back(this); }

void Renderer::SwitchedOff() { std::erase(world().Get<RenderScene>().renderers, this); }

}  // namespace vf

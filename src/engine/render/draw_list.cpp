#include "engine/render/draw_list.h"

#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"

namespace vf {

DrawList::DrawList(std::span<Renderer* const> renderers, const View& view, LayerMask layers) {
    for (Renderer* renderer : renderers) {
        if (!layers.Has(renderer->node().Layer())) continue;
        const std::optional<BoundingSphere> bounds = renderer->Bounds();
        if (bounds && !view.Sees(*bounds)) continue;
        const float depth = Dot((bounds ? bounds->center : renderer->node().Position()) - view.position, view.forward);
        if (!std::isfinite(depth)) continue;
        const Material& material = renderer->DrawnMaterial();
        auto& solids = material.GetColor("_SilhouetteColor").a > 0 ? silhouetted_ : opaque_;
        (material.IsOpaque() ? solids : seeThrough_)
            .push_back({renderer, renderer->sortingOrder, depth + renderer->SortingOffset()});
    }
    // Near things first, so that the depth test spares the shading of what they hide.
    std::ranges::stable_sort(opaque_, {}, &Item::depth);
    std::ranges::stable_sort(seeThrough_, {},
                             [](const Item& item) { return std::pair(item.sortingOrder, -item.depth); });
}

void DrawList::Draw(DrawContext& context, const Material* sky) const {
    for (const Item& item : opaque_) item.renderer->Draw(context);
    // All silhouettes before any of their bodies, or an arm would show through its own chest.
    for (const Item& item : silhouetted_) item.renderer->DrawSilhouette(context);
    for (const Item& item : silhouetted_) item.renderer->Draw(context);
    if (sky) {
        context.Use(*sky);
        gl::Apply({.depthTest = gl::DepthTest::Nearer});
        gl::DrawScreenTriangle();
    }
    for (const Item& item : seeThrough_) item.renderer->Draw(context);
}

}  // namespace vf

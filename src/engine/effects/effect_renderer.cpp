/*
 * Builds an effect's triangles on the CPU and passes them to the draw context. Draw sets the view
 * on the world's shared EffectStream, Build fills the stream by running BuildLayer once per layer,
 * and PushBack shifts the finished vertices. Build reads the view without setting it, so any other
 * caller must set it first.
 */
#include "engine/effects/effect_renderer.h"

#include "engine/data/describe.h"
#include "engine/effects/effect_stream.h"
#include "engine/effects/effect_tint.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(EffectRenderer) { VF_FIELDS(color, layers, depthOffset); }

void EffectRenderer::Created() { material = &ChosenMaterial(); }

Material& EffectRenderer::ChosenMaterial() const {
    if (material) return *material;
    return world().Assets().Require<Material>(ShowsTexture() ? "materials/effects/textured" : "materials/effects/flat");
}

void EffectRenderer::WarmUp(DrawContext& context) const {
    context.DrawTriangles(ChosenMaterial(), std::array<ColoredVertex, 3>{}, std::array<std::uint32_t, 3>{0, 1, 2});
}

void EffectRenderer::Build(EffectStream& stream) {
    stream.Clear();
    // The stream is cleared before this exit, so an effect with nothing to draw doesn't show the
    // triangles of the one before it.
    if (!Prepare()) return;
    const EffectTint* tint = node().GetInParents<EffectTint>();
    stream.hue = tint ? tint->hue : 0;
    // The shared stream still holds the brush of the last layer that used it.
    stream.brush = {};
    if (layers.empty()) BuildLayer(stream);
    for (const EffectLayer& layer : layers) {
        stream.brush = layer;
        BuildLayer(stream);
    }
    // Runs once after all layers, because it moves every vertex in the stream.
    stream.PushBack(depthOffset);
}

void EffectRenderer::Draw(DrawContext& context) {
    // One stream serves every effect in turn, so its memory is allocated once.
    auto& stream = world().Get<EffectStream>();
    stream.view = {context.view.position, LookRotation(context.view.forward, context.view.up)};
    Build(stream);
    if (Texture* texture = MainTexture()) OwnMaterial().SetTexture("_MainTex", texture);
    context.DrawTriangles(DrawnMaterial(), stream.vertices, stream.indices);
}

}  // namespace vf

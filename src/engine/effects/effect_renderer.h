#pragma once

#include "engine/effects/effect_layer.h"
#include "engine/render/renderer.h"

namespace vf {

class EffectStream;
class Texture;

/// The base of particles, lines, trails and sprites: flat, unlit triangles that are built anew for each picture.
/// Without a material they are drawn in their plain colours.
class EffectRenderer : public Renderer {
    VF_TYPE(EffectRenderer, Renderer)
public:
    Color color;
    std::vector<EffectLayer> layers;  ///< From back to front. None is one plain layer.
    /// Metres along the line of sight: positive tucks the effect behind a body, negative lifts it in front.
    float depthOffset = 0;

    /// Fills the stream with the effect's triangles as they are now.
    void Build(EffectStream& stream);

protected:
    virtual bool ShowsTexture() const { return false; }
    /// Shown in place of the material's main texture.
    virtual Texture* MainTexture() const { return nullptr; }
    /// Once for each picture. False when there is nothing to draw.
    virtual bool Prepare() { return true; }
    virtual void BuildLayer(EffectStream& stream) const = 0;

private:
    void Created() override;
    Material& ChosenMaterial() const;
    float SortingOffset() const override { return depthOffset; }
    void WarmUp(DrawContext& context) const override;
    void Draw(DrawContext& context) override;
};

}  // namespace vf

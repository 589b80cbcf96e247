#pragma once

#include "engine/effects/effect_renderer.h"

namespace vf {

class Mesh;
class Texture;

/// A flat picture or cut-out in its node's xy plane.
class SpriteRenderer : public EffectRenderer {
    VF_TYPE(SpriteRenderer, EffectRenderer)
public:
    Ref<Texture> sprite;
    Ref<Mesh> shape;         ///< A cut-out 1 m across; without one, a square.
    Vec2 size{1};            ///< Metres, times the node's scale.
    bool billboard = false;  ///< Faces the camera however the node is turned.
    float spin = 0;          ///< Degrees a real second.

    /// With a tile the sprite is a chain that stands on its node and is `size.y` long:
    /// tiles that grow along it, with `shape` as its tip.
    Ref<Mesh> tile;
    float tileSpeed = 0;  ///< Tiles a real second that stream toward the tip.

private:
    bool ShowsTexture() const override;
    Texture* MainTexture() const override;
    void BuildLayer(EffectStream& stream) const override;
    void BuildChain(EffectStream& stream, const Mat4& pose) const;
};

}  // namespace vf

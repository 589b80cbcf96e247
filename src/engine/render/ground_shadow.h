#pragma once

#include "engine/render/renderer.h"

namespace vf {

/// A soft round shadow on whatever lies straight below its node. It shrinks and fades as the node rises.
class GroundShadow : public Renderer {
    VF_TYPE(GroundShadow, Renderer)
public:
    LayerMask ground;
    float radius = 0.6f;  ///< Metres, before the node's scale. A wide one overhangs the edge of a platform.
    float reach = 4;      ///< Metres above the ground at which it is gone.

    std::optional<BoundingSphere> Bounds() const override { return BoundingSphere{node().Position(), reach + radius}; }
    void Draw(DrawContext& context) override;
};

}  // namespace vf

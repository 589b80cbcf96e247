#pragma once

#include "engine/effects/effect_renderer.h"

namespace vf {

/// A strip through a list of points that always faces the camera.
class LineRenderer : public EffectRenderer {
    VF_TYPE(LineRenderer, EffectRenderer)
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points are in the node's space.
    float startWidth = 1;    ///< Metres, whatever the node's scale.
    float endWidth = 1;

private:
    void BuildLayer(EffectStream& stream) const override;
};

}  // namespace vf

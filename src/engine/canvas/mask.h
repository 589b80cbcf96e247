#pragma once

#include "engine/canvas/drawing/draw_effect.h"
#include "engine/scene/component.h"

namespace vf {

/// Shows its node and everything below it only inside the node's rectangle, and lets no touch reach them outside it.
/// Of nested masks only the innermost has round corners.
class Mask : public Component, public DrawEffect {
    VF_TYPE(Mask, Component)
public:
    float radius = 0;  ///< Of the corners, in canvas units; a large one makes a disc.

private:
    void Affect(DrawState& state, const Area& area, const Mat4& toWorld) const override;
};

}  // namespace vf

#pragma once

#include "engine/canvas/drawing/draw_effect.h"
#include "engine/scene/component.h"

namespace vf {

/// Fades or tints its node and everything below it as one.
class UiGroup : public Component, public DrawEffect {
    VF_TYPE(UiGroup, Component)
public:
    float alpha = 1;
    Color tint;
    bool touchable = true;  ///< Off lets touches fall through the whole group.

private:
    void Affect(DrawState& state, const Area& area, const Mat4& toWorld) const override;
};

}  // namespace vf

#pragma once

#include "engine/base/math.h"
#include "engine/data/declare.h"

namespace vf {

/// One coat of an effect. All its shapes are drawn once for each layer, so that overlapping flames or puffs
/// merge into one outline with bands of colour inside it.
struct EffectLayer {
    Color color;
    float scale = 1;
    Vec2 offset;         ///< Along the screen's axes, as a fraction of a shape's width.
    float turn = 0;      ///< Degrees added to a particle's rotation.
    float glow = 1;      ///< Multiplies the colour; above 1 it blooms.
    float additive = 0;  ///< 0 covers what lies behind, 1 only adds light.
    bool tinted = true;  ///< Whether an EffectTint recolours it.

    VF_RECORD(color, scale, offset, turn, glow, additive, tinted)
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Recolours every effect on its node and below, so that an enemy's shots need no artwork of their own.
class EffectTint : public Component {
    VF_TYPE(EffectTint, Component)
public:
    float hue = 0;  ///< Degrees around the colour wheel; 160 turns the hero's cyan into red. White stays white.
};

}  // namespace vf

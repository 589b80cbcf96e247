#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;
class Label;

/// A word or a number that pops up over the arena and fades: a critical hit, a coin's worth.
class FloatText3D : public Component {
    VF_TYPE(FloatText3D, Component)
public:
    Ref<Animator> anim;  ///< Ends in Deactive.
    Ref<Label> textTMP;
    float distanceForCamera = 0;  ///< Metres. Above 0 the text keeps one size on screen.
    bool isDespawn = false;       ///< It came from the pool and goes back there.

    void Active(Vec3 position, float size, const std::string& text, Color color, float animSpeed, bool despawn);
    void Deactive();
};

}  // namespace vf

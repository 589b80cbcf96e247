#pragma once

#include "engine/scene/component.h"

namespace vf {

class Animator;

/// Eases an animator's "Horizontal" and "Vertical" towards a point, at full pace in slow motion.
class AnimationFloatFollow : public Component {
    VF_TYPE(AnimationFloatFollow, Component)
public:
    Ref<Animator> animator;
    bool isFollow = false;
    Vec2 position;
    float speedMoveFollow = 8;  ///< Per second. Above 20 a long frame overshoots.

    void SetPosition(Vec2 target);

private:
    void FrameStep() override;
    void Ease(std::string_view parameter, float target) const;
};

}  // namespace vf

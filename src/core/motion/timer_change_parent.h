#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Hands its node to another parent after a wait, once.
class TimerChangeParent : public Component {
    VF_TYPE(TimerChangeParent, Component)
public:
    float currentTime = 0;
    float timer = 0;  ///< Real seconds.
    Ref<Node> changeTr;
    bool isActive = false;

    void Active(float seconds, Node* parent);

private:
    void FrameStep() override;
};

}  // namespace vf

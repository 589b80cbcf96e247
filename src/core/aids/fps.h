#pragma once

#include "engine/scene/component.h"

namespace vf {

class Label;

/// Shows how many frames the last second of game time took.
class Fps : public Component {
    VF_TYPE(Fps, Component)
public:
    int frame = 0;
    Ref<Label> fpsTextUi;

private:
    void FrameStep() override;

    float elapsed_ = 0;
};

}  // namespace vf

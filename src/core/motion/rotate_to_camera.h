#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Turns a sign or a bar so that the camera sees its front, upright as the player is.
class RotateToCamera : public Component {
    VF_TYPE(RotateToCamera, Component)
    void FrameStep() override;
};

}  // namespace vf

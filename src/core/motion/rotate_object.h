#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Keeps its node turning.
class RotateObject : public Component {
    VF_TYPE(RotateObject, Component)
public:
    Vec3 axis;  ///< Degrees a frame about each axis, whatever the time scale.
    bool isLocal = false;

private:
    void FrameStep() override;

    Vec3 angles_;
};

}  // namespace vf

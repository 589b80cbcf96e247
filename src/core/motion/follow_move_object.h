#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Slides a background layer between two limits as the camera moves between two of its own.
class FollowMoveObject : public Component {
    VF_TYPE(FollowMoveObject, Component)
public:
    // Where the layer goes, in world metres.
    float horizontalMin = 0;
    float horizontalMax = 0;
    float verticalMin = 0;
    float verticalMax = 0;
    // Where the camera is at those limits.
    float followHorizontalMin = 0;
    float followHorizontalMax = 0;
    float followVerticalMin = 0;
    float followVerticalMax = 0;

private:
    void SwitchedOn() override;
    void SwitchedOff() override { following_.Stop(); }
    Routine Follow();
    void SlideTo(Vec3 camera) const;

    RoutineHandle following_;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Slides a background layer between two limits as the camera moves between two of its own.
class FollowMoveObject : public Component {
    VF_TYPE(FollowMoveObject, Component)
public:
    Ref<Node> tr;       ///< The layer; none moves this node.
    Ref<Node> followT;  ///< The camera rig, taken whenever this is switched on.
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
    Vec3 postion;                ///< Where the layer was put last.
    bool isFixedUpdate = false;  ///< It moves in physics steps, as the camera does.
    bool isActive = false;       ///< It is following.

private:
    void SwitchedOn() override;
    void SwitchedOff() override;
    Routine Follow();
    void SlideTo(Vec3 camera);
    RoutineHandle following_;
};

}  // namespace vf

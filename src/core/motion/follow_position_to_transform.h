#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Holds one node at an offset from another, without turning with it.
class FollowPositionToTransform : public Component {
    VF_TYPE(FollowPositionToTransform, Component)
public:
    Ref<Node> tr;                ///< The node that is moved.
    bool isFixedUpdate = false;  ///< Follows in physics steps instead of frames.
    Ref<Node> followT;
    Vec3 offset;

private:
    void FrameStep() override;
    void PhysicsStep() override;
    void Follow() const;
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

/// Keeps the offset that it had from a node when it started.
class FollowTarget : public Component {
    VF_TYPE(FollowTarget, Component)
public:
    Ref<Node> target;  ///< Without one it takes the main camera, which it follows only if `enable` is set.
    bool enable = false;
    Vec3 playerOffset;

private:
    void Started() override;
    void FrameStep() override;
};

}  // namespace vf

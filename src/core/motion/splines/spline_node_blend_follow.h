#pragma once

#include "core/motion/splines/spline_node_follow.h"

namespace vf {

/// Pins the nodes of a spline between two sets of scene nodes, and glides from one set to the other.
class SplineNodeBlendFollow : public SplineNodeFollow {
    VF_TYPE(SplineNodeBlendFollow, SplineNodeFollow)
public:
    std::vector<Ref<Node>> nodesT2;
    float blend = 0;  ///< 0 is at `nodesT`, 1 at `nodesT2`.
    float currentTimeAnim = 0;
    float timeBlendAnim = 0;  ///< Game seconds.
    float prevBlend = 0;
    float nextBlend = 0;

    /// Glides there from the blend in force.
    void SetBlend(float target, float seconds);

private:
    void FrameStep() override;
    Vec3 PinPosition(std::size_t index) const override;
};

}  // namespace vf

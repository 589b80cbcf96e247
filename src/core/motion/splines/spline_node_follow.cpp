/*
 * Each frame converts the world position from PinPosition into the space of `parentT` and writes
 * it to the spline node of the same index.
 */
#include "core/motion/splines/spline_node_follow.h"

#include "engine/data/describe.h"
#include "engine/effects/spline.h"

namespace vf {

VF_DESCRIBE(SplineNodeFollow) { VF_FIELDS(parentT, nodesT, spline); }

// Fewer pins than spline nodes are fine, and the surplus spline nodes keep their positions.
void SplineNodeFollow::Validate(const Value& source) const {
    if (spline && nodesT.size() > spline->path.nodes.size()) source.Fail("more nodes than the spline has");
}

void SplineNodeFollow::FrameStep() {
    for (std::size_t i = 0; i < nodesT.size(); ++i) {
        spline->path.nodes.at(i).position = parentT->InverseTransformPoint(PinPosition(i));
    }
}

}  // namespace vf

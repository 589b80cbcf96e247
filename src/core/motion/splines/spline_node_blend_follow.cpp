/*
 * Mixes two sets of scene nodes into the pin positions that the base class writes to the spline.
 * FrameStep advances `blend` before the base step, so the pins use this frame's value.
 */
#include "core/motion/splines/spline_node_blend_follow.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(SplineNodeBlendFollow) { VF_FIELDS(nodesT2, blend, currentTimeAnim, timeBlendAnim, prevBlend, nextBlend); }

void SplineNodeBlendFollow::SetBlend(float target, float seconds) {
    currentTimeAnim = 0;
    timeBlendAnim = seconds;
    prevBlend = blend;
    nextBlend = target;
}

void SplineNodeBlendFollow::FrameStep() {
    // A duration of 0 still passes this test, and the share of 1 takes `blend` straight to
    // `nextBlend`.
    if (currentTimeAnim <= timeBlendAnim) {
        currentTimeAnim += Time::Delta();
        blend = Lerp(prevBlend, nextBlend, timeBlendAnim > 0 ? currentTimeAnim / timeBlendAnim : 1);
    }
    SplineNodeFollow::FrameStep();
}

Vec3 SplineNodeBlendFollow::PinPosition(std::size_t index) const {
    return Lerp(nodesT[index]->Position(), nodesT2.at(index)->Position(), blend);
}

}  // namespace vf

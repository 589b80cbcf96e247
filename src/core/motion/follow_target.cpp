/*
 * Measures the gap to the target once at the start and restores it in each frame while enabled.
 */
#include "core/motion/follow_target.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"

namespace vf {

VF_DESCRIBE(FollowTarget) { VF_FIELDS(target, enable, playerOffset); }

void FollowTarget::Started() {
    if (target) {
        enable = true;
    } else if (const Camera* camera = Camera::Main()) {
        target = &camera->node();
    } else {
        Log("FollowTarget needs a target to be assigned");
        enable = false;
    }
    // A target at 10 and a node at 4 store 6, so a target at 15 later puts the node at 9.
    if (enable) playerOffset = target->Position() - node().Position();
}

void FollowTarget::FrameStep() {
    if (enable && target) node().Position(target->Position() - playerOffset);
}

}  // namespace vf

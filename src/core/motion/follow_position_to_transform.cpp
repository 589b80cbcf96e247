/*
 * Moves tr in either the frame or the physics step, with isFixedUpdate letting just one of them
 * through to Follow.
 */
#include "core/motion/follow_position_to_transform.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(FollowPositionToTransform) { VF_FIELDS(tr, isFixedUpdate, followT, offset); }

void FollowPositionToTransform::FrameStep() {
    if (!isFixedUpdate) Follow();
}

void FollowPositionToTransform::PhysicsStep() {
    if (isFixedUpdate) Follow();
}

void FollowPositionToTransform::Follow() const {
    if (tr && followT) tr->Position(followT->Position() + offset);
}

}  // namespace vf

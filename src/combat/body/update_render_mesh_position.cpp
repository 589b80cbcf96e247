/*
 * Places and turns a node each frame from the followed node's transform, using the offset and
 * direction that GetOffset captured.
 */
#include "combat/body/update_render_mesh_position.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(UpdateRenderMeshPosition) {
    VF_FIELDS(followT, offset, direction);
    VF_OPERATIONS(GetOffset);
}

void UpdateRenderMeshPosition::GetOffset() {
    offset = followT->Position() - node().Position();
    direction = followT->InverseTransformDirection(node().Forward());
}

void UpdateRenderMeshPosition::FrameStep() {
    // With nothing to follow, the node stays where it is.
    if (!followT) return;
    node().Position(followT->TransformPoint(followT->LocalPosition() - offset));
    node().Forward(followT->TransformDirection(direction));
}

}  // namespace vf

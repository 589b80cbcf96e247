/*
 * Copies one camera's local pose and field of view to another in the late step, after ordinary
 * frame steps.
 */
#include "core/camera/camera_follow.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"

namespace vf {

VF_DESCRIBE(CameraFollow) { VF_FIELDS(camera, followT, followCamera); }

void CameraFollow::LateStep() {
    node().LocalRotation(followT->LocalRotation());
    node().LocalPosition(followT->LocalPosition());
    camera->fieldOfView = followCamera->fieldOfView;
}

}  // namespace vf

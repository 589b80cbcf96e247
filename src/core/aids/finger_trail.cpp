/*
 * Turns a finger's pixel position into a world point at a fixed depth from the camera and puts the
 * trail there.
 */
#include "core/aids/finger_trail.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"

namespace vf {

VF_DESCRIBE(FingerTrail) {
    VF_FIELDS(camera, trailGo, distance);
    VF_OPERATIONS(SetPosition);
    type.Operation<bool>("IsActive", [](Self& trail, bool isActive) { trail.IsActive(isActive); });
}

void FingerTrail::SetPosition(Vec2 screenPoint) {
    trailGo->Position(camera->ScreenToWorldPoint({screenPoint, distance}));
}

}  // namespace vf

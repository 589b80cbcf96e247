/*
 * When play starts, creates a scene node with the camera's position and rotation and keeps it in
 * `targetTransform`; nothing here moves it afterwards.
 */
#include "core/motion/match_editor_camera.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace vf {

VF_DESCRIBE(MatchEditorCamera) { VF_FIELDS(myCamera, matchCameraDurringPlay, targetTransform); }

void MatchEditorCamera::Started() {
    if (!matchCameraDurringPlay) return;
    // With no camera set, the component's own node supplies the pose.
    const Node& camera = myCamera ? myCamera->node() : node();
    targetTransform = &world().CreateNode("CameraTargetTransform");
    targetTransform->Position(camera.Position());
    targetTransform->Rotation(camera.Rotation());
}

}  // namespace vf

/*
 * Each frame points the node's forward away from the camera, using the player's up, or `kUp` when
 * there is no player. Without a camera the rotation stays as it is.
 */
#include "core/motion/rotate_to_camera.h"

#include "core/context/core_game_logic.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(RotateToCamera) {}

void RotateToCamera::FrameStep() {
    const CoreGameLogic* scene = CoreGameLogic::coreIns;
    const Node* camera = scene ? scene->GetCameraTransform() : nullptr;
    if (!camera) return;
    const Node* player = scene->GetPlayerTransform();
    node().Rotation(LookRotation(node().Position() - camera->Position(), player ? player->Up() : kUp));
}

}  // namespace vf

/*
 * Places and turns signs for the scene's camera, taking the upright direction from the player and
 * falling back to the world's up without one.
 */
#include "ui/floating/face_camera.h"

#include "core/context/core_game_logic.h"

namespace vf {

Vec3 PlayerUp() {
    const Node* player = CoreGameLogic::coreIns ? CoreGameLogic::coreIns->GetPlayerTransform() : nullptr;
    return player ? player->Up() : kUp;
}

void PlaceFacingCamera(Node& sign, Vec3 point, float distance) {
    // Set before the camera is looked up, so that without a camera the sign still stands at the
    // point, with its rotation unchanged.
    sign.Position(point);
    const Node* camera = CoreGameLogic::coreIns ? CoreGameLogic::coreIns->GetCameraTransform() : nullptr;
    if (!camera) return;
    const Vec3 eye = camera->DrawnPosition();
    const Vec3 away = Normalized(point - eye);
    // With distance 10 and a point 40 metres away, the sign stands 10 metres from the eye on the
    // same line.
    if (distance > 0) sign.Position(eye + away * distance);
    sign.Rotation(LookRotation(away, PlayerUp()));
}

}  // namespace vf

/*
 * Moves a background layer in proportion to the camera's position. Switching on takes the camera
 * rig from the current scene logic and starts one Follow routine, which hands the rig's position
 * to SlideTo on each pass until switching off stops it.
 */
#include "core/motion/follow_move_object.h"

#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "engine/data/describe.h"
#include "engine/scene/next_step.h"

namespace vf {

VF_DESCRIBE(FollowMoveObject) {
    VF_FIELDS(tr, followT, horizontalMin, horizontalMax, verticalMin, verticalMax, followHorizontalMin,
              followHorizontalMax, followVerticalMin, followVerticalMax, postion, isFixedUpdate);
}

void FollowMoveObject::SwitchedOn() {
    const CameraManager* camera = CoreGameLogic::coreIns ? CoreGameLogic::coreIns->GetCamera() : nullptr;
    followT = camera ? &camera->node() : nullptr;
    if (!following_.IsRunning()) following_ = StartRoutine(Follow());
}

void FollowMoveObject::SwitchedOff() {
    isActive = false;
    following_.Stop();
}

Routine FollowMoveObject::Follow() {
    isActive = true;
    while (isActive) {
        const CameraManager* camera = followT ? followT->Get<CameraManager>() : nullptr;
        // Read again on every pass, so a camera that changes its timing carries the layer with it.
        isFixedUpdate = camera && camera->isPhysicTime;
        if (followT) SlideTo(followT->Position());
        // Moving in the same beat as the camera keeps the layer from shivering against it.
        co_await NextStep{isFixedUpdate};
    }
}

void FollowMoveObject::SlideTo(Vec3 camera) {
    Node& layer = tr ? *tr : node();
    // With camera limits 0 and 100 and layer limits 0 and 10, a camera at 25 puts the layer at
    // 2.5; its depth is kept.
    postion = {Lerp(horizontalMin, horizontalMax, InverseLerp(followHorizontalMin, followHorizontalMax, camera.x)),
               Lerp(verticalMin, verticalMax, InverseLerp(followVerticalMin, followVerticalMax, camera.y)),
               layer.Position().z};
    layer.Position(postion);
}

}  // namespace vf

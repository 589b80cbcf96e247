#include "core/motion/follow_move_object.h"

#include "core/camera/camera_manager.h"
#include "core/context/core_game_logic.h"
#include "engine/data/describe.h"
#include "engine/scene/next_step.h"

namespace vf {

VF_DESCRIBE(FollowMoveObject) {
    VF_FIELDS(horizontalMin, horizontalMax, verticalMin, verticalMax, followHorizontalMin, followHorizontalMax,
              followVerticalMin, followVerticalMax);
}

void FollowMoveObject::SwitchedOn() { following_ = StartRoutine(Follow()); }

Routine FollowMoveObject::Follow() {
    while (true) {
        const CameraManager* camera = CoreGameLogic::coreIns ? CoreGameLogic::coreIns->GetCamera() : nullptr;
        if (camera) SlideTo(camera->node().Position());
        // Moving in the same beat as the camera keeps the layer from shivering against it.
        co_await NextStep{camera && camera->isPhysicTime};
    }
}

void FollowMoveObject::SlideTo(Vec3 camera) const {
    node().Position(
        {Lerp(horizontalMin, horizontalMax, InverseLerp(followHorizontalMin, followHorizontalMax, camera.x)),
         Lerp(verticalMin, verticalMax, InverseLerp(followVerticalMin, followVerticalMax, camera.y)),
         node().Position().z});
}

}  // namespace vf

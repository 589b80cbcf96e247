/*
 * SetPosition stores a point and switches following on; each frame then moves both animator
 * parameters a share of the way that is left. The current values live in the animator, so a change
 * made there by others is where the next step starts.
 */
#include "combat/body/animation_float_follow.h"

#include "core/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(AnimationFloatFollow) {
    VF_FIELDS(animator, isFollow, position, speedMoveFollow);
    VF_OPERATIONS(SetPosition);
}

void AnimationFloatFollow::SetPosition(Vec2 target) {
    position = target;
    isFollow = true;
}

void AnimationFloatFollow::FrameStep() {
    if (!isFollow) return;
    Ease("Horizontal", position.x);
    Ease("Vertical", position.y);
}

void AnimationFloatFollow::Ease(std::string_view parameter, float target) const {
    const float share = TimeManager::GetDeltaTime() * speedMoveFollow;
    // At speed 8 a frame of 0.05 seconds gives a share of 0.4: from 0 towards 1 the parameter goes
    // to 0.4, then 0.64.
    animator->SetFloat(parameter, LerpUnclamped(animator->GetFloat(parameter), target, share));
}

}  // namespace vf

/*
 * Passes the danger level and hit flashes on to the animator that draws the vignette.
 */
#include "ui/hud/live_vignette.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(LiveVignette) {
    VF_FIELDS(anim);
    VF_OPERATIONS(SetValue);
    // Both overloads share one name and are told apart by their argument type.
    type.Operation<void>("Impact", &LiveVignette::Impact);
    type.Operation<float>("Impact", &LiveVignette::Impact);
}

void LiveVignette::Impact() { anim->SetTrigger("Impact"); }

void LiveVignette::Impact(float value) {
    // Set before the trigger, so the flash starts with the new level.
    SetValue(value);
    Impact();
}

void LiveVignette::SetValue(float value) { anim->SetFloat("Live", value); }

}  // namespace vf

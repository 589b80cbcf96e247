/*
 * Shows a bar over a followed node for a limited time. SetPArameter only updates the amounts;
 * Active brings the bar up and restarts the timer, and FrameStep keeps it in place until the time
 * runs out.
 */
#include "ui/hud/live_parameter_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "ui/floating/face_camera.h"

namespace vf {

VF_DESCRIBE(LiveParameterUI) {
    VF_FIELDS(spT, spAnim, isActive, timeActive, followT, offset, distanceForCamera);
    VF_OPERATIONS(Active, Deactive);
}

void LiveParameterUI::SetPArameter(float live, float maxLive) {
    value = live;
    maxValue = maxLive;
    spAnim->SetFloat("Live", maxLive > 0 ? live / maxLive : 0);
}

void LiveParameterUI::Active() {
    isActive = true;
    // Placed at once, so that the bar does not start from where it was last left.
    Place();
    spAnim->SetBool("isActive", true);
    time_ = 0;
}

void LiveParameterUI::Deactive() {
    spAnim->SetBool("isActive", false);
    // Stops FrameStep from placing the bar, while the animator plays its hiding.
    isActive = false;
}

void LiveParameterUI::FrameStep() {
    if (!isActive) return;
    Place();
    time_ += Time::Delta();
    if (time_ > timeActive) Deactive();
}

void LiveParameterUI::Place() {
    // An offset.y of 2 lifts the bar 2 metres along the player's up, whatever way that points.
    // Without followT it stays put.
    if (followT) PlaceFacingCamera(*spT, followT->DrawnPosition() + PlayerUp() * offset.y, distanceForCamera);
}

}  // namespace vf

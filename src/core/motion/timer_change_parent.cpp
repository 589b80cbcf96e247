/*
 * Active arms a countdown; once FrameStep has added up `timer` seconds, it moves the node under
 * `changeTr`, if set, and switches the component off.
 */
#include "core/motion/timer_change_parent.h"

#include "core/time/time_manager.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TimerChangeParent) { VF_FIELDS(currentTime, timer, changeTr, isActive); }

void TimerChangeParent::Active(float seconds, Node* parent) {
    timer = seconds;
    changeTr = parent;
    currentTime = 0;
    isActive = true;
    // A finished countdown leaves the component switched off, so arming it again must switch it
    // on.
    SetEnabled(true);
}

void TimerChangeParent::FrameStep() {
    if (!isActive) return;
    currentTime += TimeManager::GetDeltaTime();
    if (currentTime < timer) return;
    isActive = false;
    if (changeTr) node().SetParent(changeTr);
    SetEnabled(false);
}

}  // namespace vf

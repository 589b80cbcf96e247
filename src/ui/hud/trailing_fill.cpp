/*
 * Copies the bar's fill each late step and lets the trail sink to it after a delay.
 */
#include "ui/hud/trailing_fill.h"

#include "engine/canvas/image.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(TrailingFill) { VF_FIELDS(bar, trail, delay, speed); }

void TrailingFill::SwitchedOn() { trail->fillAmount = lastFill_ = 0; }

void TrailingFill::LateStep() {
    const float fill = Clamp01(bar->fillAmount);
    wait_ = fill < lastFill_ ? delay : wait_ - Time::RealDelta();
    lastFill_ = fill;
    const float step = wait_ > 0 ? 0 : speed * Time::RealDelta();
    // A gain shows at once, and the sinking trail stops at the bar.
    trail->fillAmount = std::max(fill, trail->fillAmount - step);
}

}  // namespace vf

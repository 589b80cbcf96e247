/*
 * Slides a rectangle by one step a frame, measuring from the position it has when the routine
 * starts.
 */
#include "services/slide.h"

#include "engine/canvas/ui_rect.h"

namespace vf::Quillo {

Routine Slide(Ref<UiRect> rect, Vec2 target, float seconds, float (*ease)(float)) {
    const Vec2 start = rect->AnchoredPosition();
    // Starting at one delta makes the first step visible at once. With 0.1 s frames and 0.25 s,
    // progress is 0.4, then 0.8, then the target; zero seconds jumps there directly.
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        const float progress = elapsed / seconds;
        rect->AnchoredPosition(Lerp(start, target, ease ? ease(progress) : progress));
        co_await NextFrame{};
    }
    rect->AnchoredPosition(target);
}

}  // namespace vf::Quillo

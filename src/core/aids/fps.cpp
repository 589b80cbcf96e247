/*
 * Counts frames until their summed durations reach one second, shows the count and starts again
 * from zero.
 */
#include "core/aids/fps.h"

#include "engine/canvas/label.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(Fps) { VF_FIELDS(fpsTextUi); }

void Fps::FrameStep() {
    ++frame;
    elapsed_ += Time::Delta();
    if (elapsed_ < 1) return;
    fpsTextUi->text = ToText(frame);
    frame = 0;
    elapsed_ = 0;
}

}  // namespace vf

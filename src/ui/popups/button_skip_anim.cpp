/*
 * Holds the panel at its start with a clear label for the delay, then slides and fades it in. One
 * coroutine drives both and reports the delay's progress each frame.
 */
#include "ui/popups/button_skip_anim.h"

#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

/// A span of no length is over at once.
float SharePassed(float seconds, float length) { return length > 0 ? Clamp01(seconds / length) : 1; }

}  // namespace

VF_DESCRIBE(ButtonSkipAnim) {
    VF_FIELDS(panelRt, headerTextUI, delay, timeAnim, animationCurve, startPos, endPos);
    VF_FIELDS(OnChangeTimeDelay, isInverseChangeTimeDelay);
    VF_OPERATIONS(ActiveMoveAnim, DeActiveMoveAnim);
}

// Kept before ShowAt overwrites the label's alpha, which it scales from this: 0.8 at half progress
// gives 0.4.
void ButtonSkipAnim::Created() { headerCol_ = headerTextUI->color; }

void ButtonSkipAnim::ActiveMoveAnim() {
    ShowAt(0);
    slide_.Stop();
    slide_ = StartRoutine(Slide());
}

Routine ButtonSkipAnim::Slide() {
    ReportDelay(0);
    // With <= even a delay and slide of 0 get one pass, which brings the panel to its end.
    for (float time = 0; time <= delay + timeAnim;) {
        co_await NextFrame{};
        time += Time::Delta();
        if (time >= delay) ShowAt(Clamp01(animationCurve.Evaluate(SharePassed(time - delay, timeAnim))));
        ReportDelay(SharePassed(time, delay));
    }
}

void ButtonSkipAnim::ShowAt(float progress) const {
    panelRt->AnchoredPosition(Lerp(startPos, endPos, progress));
    headerTextUI->color = headerCol_.WithAlpha(headerCol_.a * progress);
}

void ButtonSkipAnim::ReportDelay(float passed) const {
    OnChangeTimeDelay.Invoke(isInverseChangeTimeDelay ? 1 - passed : passed);
}

}  // namespace vf

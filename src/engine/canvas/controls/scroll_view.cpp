/*
 * Pointer events only record the touch, and LateStep turns the record into movement once a frame:
 * by the drag, and after release also by a speed that fades.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

// Both per real second.
constexpr float kGrip = 20;
constexpr float kFriction = 4;

}  // namespace

VF_DESCRIBE(ScrollView) {
    VF_FIELDS(content, direction);
    VF_OPERATIONS(ScrollTo);
}

float ScrollView::Offset() const { return Dot(content->AnchoredPosition(), Onward()); }

void ScrollView::ScrollTo(float offset) {
    const float hidden = Dot(content->Size() - UiRect::AreaOf(node()).Size(), glm::abs(Onward()));
    // Content of 500 units in a view of 300 can reach offsets 0 to 200; shorter content makes
    // hidden negative and stays at 0.
    const float reachable = Clamp(offset, 0, std::max(hidden, 0.0f));
    content->AnchoredPosition(content->AnchoredPosition() + Onward() * (reachable - Offset()));
}

void ScrollView::LateStep() {
    const float seconds = Time::RealDelta();
    // Returns before dragged_ is emptied, so the drag waits for the next frame that has a length.
    if (seconds <= 0) return;
    const float dragged = std::exchange(dragged_, 0.0f);
    speed_ = isHeld_ ? Lerp(speed_, dragged / seconds, kGrip * seconds) : Lerp(speed_, 0, kFriction * seconds);
    ScrollTo(Offset() + dragged + (isHeld_ ? 0 : speed_ * seconds));
}

void ScrollView::OnPointerDown(const Pointer&) {
    isHeld_ = true;
    speed_ = 0;
}

void ScrollView::OnPointerDrag(const Pointer& pointer) { dragged_ += Dot(pointer.delta, Onward()) / node().Scale().y; }

void ScrollView::OnPointerUp(const Pointer&) { isHeld_ = false; }

}  // namespace vf

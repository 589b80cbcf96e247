/*
 * Tracks a touch from press to click and animates the answer. A press arms the button if it was
 * already in sight, a drag changes only the pressed look, and a click fires only while armed.
 * FrameStep runs the spring that Affect turns into tint and scale.
 */
#include "engine/canvas/controls/button.h"

#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {
namespace {

constexpr float kSpringSeconds = 0.3f;
constexpr Color kPressedTint = Color::Hex(0xD8D0F0);
constexpr Color kDisabledTint = Color::Hex(0x9488C0);

}  // namespace

VF_DESCRIBE(Button) {
    VF_FIELDS(onClick, interactable, squash, margin);
    VF_OPERATIONS(Click);
}

void Button::Click() {
    if (interactable) onClick.Invoke();
}

bool Button::IsInSight() const { return WasInSightAt(Time::RealNow()); }

bool Button::WasInSightAt(double realTime) const { return shownAt_ >= 0 && realTime - shownAt_ >= kSightSeconds; }

void Button::FrameStep() {
    if (shownAt_ < 0) shownAt_ = Time::RealNow();
    springLeft_ = isPressed_ ? kSpringSeconds : MoveTowards(springLeft_, 0, Time::RealDelta());
}

void Button::SwitchedOff() {
    isPressed_ = false;
    isArmed_ = false;
    springLeft_ = 0;
    shownAt_ = -1;
}

void Button::OnPointerDown(const Pointer& pointer) {
    // Judged at the time of the press, not of its handling, so a late frame cannot make up the
    // missing time.
    isArmed_ = interactable && WasInSightAt(pointer.pressTime);
    isPressed_ = isArmed_;
    if (isPressed_) springLeft_ = kSpringSeconds;
}

void Button::OnPointerDrag(const Pointer& pointer) {
    isPressed_ = isArmed_ && interactable && UiRect::Covers(node(), pointer.position, margin);
}

void Button::OnPointerUp(const Pointer&) { isPressed_ = false; }

void Button::OnPointerClick(const Pointer&) {
    // Disarmed before Click runs, so one press gives one click at most.
    if (std::exchange(isArmed_, false)) Click();
}

float Button::Depth() const {
    const float left = springLeft_ / kSpringSeconds;
    // With 0.6 of the spring left the cosine is -1, so the depth is -0.6 and the picture swells.
    return left * std::cos((1 - left) * 2.5f * kPi);
}

void Button::Affect(DrawState& state, const Area& area, const Mat4& toWorld) const {
    if (squash == 0) return;
    state.tint = state.tint * (interactable ? Lerp(Color(), kPressedTint, Depth()) : kDisabledTint);
    if (springLeft_ == 0) return;
    const float scale = 1 - squash * Depth();
    const Vec3 center(toWorld * Vec4(area.Center(), 0, 1));
    // Shifting by center * (1 - scale) keeps the centre in place while the rest shrinks around it.
    state.warp = Compose(center * (1 - scale), kNoRotation, Vec3(scale)) * state.warp;
}

}  // namespace vf

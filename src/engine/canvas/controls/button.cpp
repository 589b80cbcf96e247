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

void Button::FrameStep() { springLeft_ = isPressed_ ? kSpringSeconds : MoveTowards(springLeft_, 0, Time::RealDelta()); }

void Button::SwitchedOff() {
    isPressed_ = false;
    springLeft_ = 0;
}

void Button::OnPointerDown(const Pointer&) {
    isPressed_ = interactable;
    if (isPressed_) springLeft_ = kSpringSeconds;
}

void Button::OnPointerDrag(const Pointer& pointer) {
    isPressed_ = interactable && UiRect::Covers(node(), pointer.position, margin);
}

void Button::OnPointerUp(const Pointer&) { isPressed_ = false; }

void Button::OnPointerClick(const Pointer&) { Click(); }

float Button::Depth() const {
    const float left = springLeft_ / kSpringSeconds;
    return left * std::cos((1 - left) * 2.5f * kPi);
}

void Button::Affect(DrawState& state, const Area& area, const Mat4& toWorld) const {
    if (squash == 0) return;
    state.tint = state.tint * (interactable ? Lerp(Color(), kPressedTint, Depth()) : kDisabledTint);
    if (springLeft_ == 0) return;
    const float scale = 1 - squash * Depth();
    const Vec3 center(toWorld * Vec4(area.Center(), 0, 1));
    state.warp = Compose(center * (1 - scale), kNoRotation, Vec3(scale)) * state.warp;
}

}  // namespace vf

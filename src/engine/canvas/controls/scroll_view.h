#pragma once

#include "engine/canvas/controls/pointer_handler.h"
#include "engine/canvas/layout/layout.h"

namespace vf {

class UiRect;

/// Lets the player drag and fling a child that is too long for this node's rectangle. It wants a Mask beside it.
class ScrollView : public Component, public PointerHandler {
    VF_TYPE(ScrollView, Component)
public:
    Ref<UiRect> content;  ///< Its anchor and pivot are at the top, or at the left for a horizontal view.
    Direction direction = Direction::Vertical;

    /// Canvas units from the start of the content.
    float Offset() const;
    /// Stops at either end.
    void ScrollTo(float offset);

private:
    void LateStep() override;
    void SwitchedOff() override { isHeld_ = false; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool NeedsDrags() const override { return true; }
    /// The way the content moves as the offset grows.
    Vec2 Onward() const { return direction == Direction::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }

    bool isHeld_ = false;
    float dragged_ = 0;  ///< In this frame.
    float speed_ = 0;    ///< Canvas units per real second.
};

}  // namespace vf

#pragma once

#include "engine/canvas/controls/pointer_handler.h"
#include "engine/canvas/drawing/draw_effect.h"
#include "engine/scene/component.h"

namespace vf {

/// Raises an event when its rectangle is tapped. Its picture sinks under the finger and springs back, in real time.
/// A tap clicks it only when it begins and ends on it, and only once it has been in sight for a moment: a finger that
/// was already on its way when the button appeared meant something else.
class Button : public Component, public PointerHandler, public DrawEffect {
    VF_TYPE(Button, Component)
public:
    Event<> onClick;
    bool interactable = true;  ///< Off dims it; it still stops touches.
    float squash = 0.08f;      ///< Share of its size that it loses when pressed; 0 shows no answer at all.
    float margin = 8;          ///< Canvas units around it that still count as a hit.

    /// Real seconds that a button must have been shown for before a press on it counts.
    static constexpr float kSightSeconds = 0.3f;

    /// Acts as if tapped.
    virtual void Click();
    /// Whether a finger coming down on it now could click it.
    bool IsInSight() const;

protected:
    void SwitchedOff() override;

private:
    void FrameStep() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    float TouchMargin() const override { return margin; }
    void Affect(DrawState& state, const Area& area, const Mat4& toWorld) const override;
    /// How far it is pushed in: 1 under the finger, below 0 while it overshoots on the way back.
    float Depth() const;

    bool WasInSightAt(double realTime) const;

    bool isPressed_ = false;
    bool isArmed_ = false;  ///< The touch under way began where the button could be seen.
    float springLeft_ = 0;  ///< Real seconds.
    double shownAt_ = -1;   ///< Real time of the first frame it has been on since it was last off; below 0 while off.
};

}  // namespace vf

#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace vf {

class Label;
class UiRect;

/// Slides a "No thanks" into view a moment after the offer that it declines, each time it is switched on.
class ButtonSkipAnim : public Component {
    VF_TYPE(ButtonSkipAnim, Component)
public:
    Ref<UiRect> panelRt;
    Ref<Label> headerTextUI;  ///< Fades in with the slide.
    float delay = 0;          ///< Game seconds before the slide.
    float timeAnim = 0.25f;   ///< Game seconds of the slide.
    Curve animationCurve = Curve::Linear(0, 1);
    Vec2 startPos, endPos;
    Event<float> OnChangeTimeDelay;         ///< The share of the delay that has passed.
    bool isInverseChangeTimeDelay = false;  ///< Reports the share that is left instead.

    void ActiveMoveAnim();
    void DeActiveMoveAnim() { slide_.Stop(); }

private:
    void Created() override;
    void SwitchedOn() override { ActiveMoveAnim(); }
    void SwitchedOff() override { DeActiveMoveAnim(); }
    Routine Slide();
    void ShowAt(float progress) const;
    void ReportDelay(float passed) const;

    Color headerCol_;
    RoutineHandle slide_;
};

}  // namespace vf

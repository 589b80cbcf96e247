#pragma once

#include "engine/scene/component.h"

namespace vf {

class Label;

/// The developer's panel of buttons that set the speed of the game.
class TimeScaleUI : public Component {
    VF_TYPE(TimeScaleUI, Component)
public:
    Ref<Node> timeScalePanelGo;
    Ref<Label> timeScaleTextUI;

    bool isActiveTimeScalePanel() const { return timeScalePanelGo->IsActiveSelf(); }
    void isActiveTimeScalePanel(bool isActive) { timeScalePanelGo->SetActive(isActive); }

    void SetTimeScale(float value);
    void ClickButtonSetTimeScale(float value);
};

}  // namespace vf

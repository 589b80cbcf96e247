#pragma once

#include "engine/scene/component.h"

namespace vf {

class Label;

/// A choice between two things, over the whole screen. It stays open after the answer: whoever asked closes it.
class PopUpFullScreen : public Component {
    VF_TYPE(PopUpFullScreen, Component)
public:
    using Handler = std::function<void()>;

    Ref<Label> headerTextUI;
    Ref<Label> button1TextUI;
    Ref<Label> button2TextUI;

    /// Each handler runs at most once. An empty one keeps the one that is stored.
    void Active(const std::string& headerText, const std::string& button1Text, const std::string& button2Text,
                Handler onButton1, Handler onButton2, Handler onClosed);
    void Deactive() { DeactiveAction(); }
    void DeactiveAction();
    void ClickButton1();
    void ClickButton2();
    void Destroy() { node().Destroy(); }

private:
    Handler OnClickButton1Handler;
    Handler OnClickButton2Handler;
    Handler OnDeactiveHandler;
};

}  // namespace vf

#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace vf {

class UiRect;

/// A page of the menu, opened by a tab of the tab bar or by a button of its own.
class UIMenuPanel : public Component {
    VF_TYPE(UIMenuPanel, Component)
public:
    Ref<Node> go;         ///< What is shown and hidden; this node unless set.
    Ref<UiRect> rt;       ///< What the tab bar slides; the rectangle of `go` unless set.
    bool isAnim = false;  ///< It has a closing animation, so the tab bar closes it as the slide begins.
    // The tab bar's timing, for a page that animates in step with it.
    float timeAnim = 0;
    Curve animPanelCurve;
    Ref<Node> buttonActiveGo;  ///< The button that opens it. Optional.
    Event<bool> OnActivePanel;
    Event<bool> OnActiveButton;

    virtual bool isActivePanel() const { return Page().IsActiveSelf(); }
    virtual void isActivePanel(bool isActive);
    virtual bool isActiveButton() const { return buttonActiveGo && buttonActiveGo->IsActiveSelf(); }
    virtual void isActiveButton(bool isActive);

    /// For the buttons that open and close it.
    virtual void ClickButtonActive(bool isActive);
    /// Opens or closes it. Pages build and clear their content here.
    virtual void Active(bool isActive) { isActivePanel(isActive); }

    UiRect& Rect() const;

private:
    Node& Page() const { return go ? *go : node(); }
};

}  // namespace vf

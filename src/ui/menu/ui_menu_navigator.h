#pragma once

#include "ui/menu/ui_menu_navigator_button.h"

namespace vf {

/// The tab bar along the bottom of the menu. Each time it is shown it starts on its middle tab.
class UIMenuNavigator : public Component {
    VF_TYPE(UIMenuNavigator, Component)
public:
    Ref<Node> panelGo;
    Ref<Node> lockGo;          ///< Keeps touches off the screen while the pages slide.
    float widthOnPrecent = 0;  ///< How much wider than an even share the active tab is: 0.5 is half as wide again.
    NavigationButtonColor buttonColor;
    float timeAnim = 0.25f;  ///< Game seconds of a switch.
    Curve animationCurve = Curve::Linear(0, 1);
    std::vector<Ref<UIMenuNavigatorButton>> navigatorButtons;  ///< From left to right.
    Ref<UiRect> canvasRt;
    float timeClick = 0;  ///< Game seconds after a tap during which further taps are ignored.

    int prevActiveButtonId = 0;  ///< The active tab.

    bool isActivePanel() const { return panelGo->IsActiveSelf(); }
    void isActivePanel(bool isActive);
    void Initialize();

    void ClickNavigatorButton(int id);
    /// Switches without a slide.
    void SetActiveButton(int id);

    /// Unlocks every tab whose level the player has reached.
    void UnlockButtons();
    void UnlockButton(int id);
    bool GetIsUnlockButton(int id) const { return IsTab(id) && navigatorButtons[id]->isUnlock(); }
    /// Fits the tabs to the canvas again.
    void UpdateButtonWidth();

private:
    void LateStep() override;
    int TabCount() const { return static_cast<int>(navigatorButtons.size()); }
    bool IsTab(int id) const { return id >= 0 && id < TabCount(); }
    float WidthOn() const;
    float WidthOff() const;

    float widthCanvas_ = 0;  ///< What the tabs were last fitted to.
    double prevTimeClick_ = 0;
};

}  // namespace vf

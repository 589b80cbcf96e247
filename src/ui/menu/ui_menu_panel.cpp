/*
 * Shows and hides a menu page and its opening button, and tells listeners of both. Clicks go
 * through the virtual Active, so a page that overrides it also handles its content then.
 */
#include "ui/menu/ui_menu_panel.h"

#include "core/sound/button_feedback.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(UIMenuPanel) {
    VF_FIELDS(go, rt, isAnim, timeAnim, animPanelCurve, buttonActiveGo, OnActivePanel, OnActiveButton);
    VF_OPERATIONS(ClickButtonActive, Active);
    type.Operation<bool>("isActivePanel", [](Self& panel, bool isActive) { panel.isActivePanel(isActive); });
    type.Operation<bool>("isActiveButton", [](Self& panel, bool isActive) { panel.isActiveButton(isActive); });
}

void UIMenuPanel::isActivePanel(bool isActive) {
    Page().SetActive(isActive);
    OnActivePanel.Invoke(isActive);
}

void UIMenuPanel::isActiveButton(bool isActive) {
    // Without a button the event is not sent either.
    if (!buttonActiveGo) return;
    // Sent before the node changes, unlike OnActivePanel, which follows the change.
    OnActiveButton.Invoke(isActive);
    buttonActiveGo->SetActive(isActive);
}

void UIMenuPanel::ClickButtonActive(bool isActive) {
    ClickFeedback();
    Active(isActive);
}

UiRect& UIMenuPanel::Rect() const { return rt ? *rt : *Ref<UiRect>(Page().Get<UiRect>()); }

}  // namespace vf

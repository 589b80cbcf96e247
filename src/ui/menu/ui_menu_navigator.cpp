/*
 * Runs the tab bar: it decides which tab is active and how wide each one is, and leaves the
 * drawing and sliding to the buttons. A tap raises lockGo and switches the tabs with a slide, and
 * the newly active tab takes lockGo down as its slide ends. LateStep refits the widths when the
 * canvas changes.
 */
#include "ui/menu/ui_menu_navigator.h"

#include "core/save/save_system.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"
#include "ui/menu/ui_menu_panel.h"

namespace vf {

VF_DESCRIBE(UIMenuNavigator) {
    VF_FIELDS(panelGo, lockGo, widthOnPrecent, buttonColor, timeAnim, animationCurve, navigatorButtons, canvasRt);
    VF_FIELDS(timeClick);
    VF_OPERATIONS(Initialize, ClickNavigatorButton, SetActiveButton, UnlockButtons, UnlockButton, UpdateButtonWidth);
    type.Operation<bool>("isActivePanel", [](Self& bar, bool isActive) { bar.isActivePanel(isActive); });
}

void UIMenuNavigator::isActivePanel(bool isActive) {
    panelGo->SetActive(isActive);
    if (isActive) Initialize();
}

void UIMenuNavigator::Initialize() {
    Log("Panel size ", canvasRt->Size());
    // Must be set before the loop, since WidthOn and WidthOff share it out.
    widthCanvas_ = canvasRt->Width();
    prevActiveButtonId = TabCount() / 2;
    for (int id = 0; id < TabCount(); ++id) {
        navigatorButtons[id]->Initialize(buttonColor, widthCanvas_, WidthOn(), WidthOff(), id == prevActiveButtonId,
                                         timeAnim, animationCurve);
    }
    prevTimeClick_ = Time::Now();
    UnlockButtons();
}

void UIMenuNavigator::ClickNavigatorButton(int id) {
    if (Time::Now() - prevTimeClick_ <= timeClick) return;
    // Taps on the active tab or a locked one also restart the wait.
    prevTimeClick_ = Time::Now();
    Haptics::Play(HapticPreset::Light);
    if (id == prevActiveButtonId || !GetIsUnlockButton(id)) return;

    lockGo->SetActive(true);
    // Ids run from left to right, so a higher one brings its page in from the right.
    const float direction = prevActiveButtonId < id ? 1 : -1;
    prevActiveButtonId = id;
    for (int tab = 0; tab < TabCount(); ++tab) {
        UIMenuNavigatorButton& button = *navigatorButtons[tab];
        // Clears what an earlier switch left behind, so that only the tab now opening lifts the
        // lock.
        button.OnEndAnimHandler = nullptr;
        if (tab == id) button.OnEndAnimHandler = [blocker = lockGo] { blocker->SetActive(false); };
        button.SetActive(tab == id, direction);
    }
}

void UIMenuNavigator::SetActiveButton(int id) {
    // The handlers that would lift the lock are dropped below, so it is lifted here.
    lockGo->SetActive(false);
    prevActiveButtonId = id;
    prevTimeClick_ = Time::Now();
    for (int tab = 0; tab < TabCount(); ++tab) {
        navigatorButtons[tab]->OnEndAnimHandler = nullptr;
        navigatorButtons[tab]->SetActive(tab == id);
    }
}

void UIMenuNavigator::UnlockButtons() {
    for (const Ref<UIMenuNavigatorButton>& tab : navigatorButtons) {
        if (!tab->isUnlock() && SaveSystem::ins->save.level >= tab->levelUnlock) tab->UnlockPanel();
    }
}

void UIMenuNavigator::UnlockButton(int id) {
    if (IsTab(id)) navigatorButtons[id]->UnlockPanel();
}

void UIMenuNavigator::LateStep() {
    // The width is 0 until Initialize has run, and there is nothing to refit before that.
    const bool wasResized = widthCanvas_ > 0 && widthCanvas_ != canvasRt->Width();
    if (wasResized) UpdateButtonWidth();
}

void UIMenuNavigator::UpdateButtonWidth() {
    widthCanvas_ = canvasRt->Width();
    for (const Ref<UIMenuNavigatorButton>& tab : navigatorButtons) {
        tab->SetCanvasWidth(widthCanvas_);
        tab->SetWidth(WidthOn(), WidthOff());
    }
}

float UIMenuNavigator::WidthOn() const {
    // Five tabs on a canvas of 1000 with widthOnPrecent at 0.5 give 300 for the active tab and 175
    // for each of the other four, which fills the canvas.
    return TabCount() > 1 ? (1 + widthOnPrecent) * widthCanvas_ / TabCount() : widthCanvas_;
}

float UIMenuNavigator::WidthOff() const { return (widthCanvas_ - WidthOn()) / std::max(TabCount() - 1, 1); }

}  // namespace vf

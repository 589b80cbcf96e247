/*
 * Draws one tab in its active or inactive look and moves its page. Both looks are reached by
 * blending from start_ to the values for isActive, so the instant SetActive draws progress 1 while
 * the sliding one captures the present look and lets Slide raise the progress frame by frame.
 * Either way EndSwitch then runs the handler that the tab bar left.
 */
#include "ui/menu/ui_menu_navigator_button.h"

#include "core/parameters/parameter.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "ui/menu/ui_menu_panel.h"
#include "ui/paint.h"

namespace vf {
namespace {

// The default colour for an empty layer is never seen, as Paint then has no image to colour.
Color FirstColor(const std::vector<Ref<Image>>& images) { return images.empty() ? Color{} : images.front()->color; }

}  // namespace

VF_DESCRIBE(UIMenuNavigatorButton) {
    VF_FIELDS(parameter, levelUnlock, panelBgIms, panelDet1Ims, panelDet2Ims, iconGo, iconIm, lockGo, nameTextUI);
    VF_FIELDS(animItems, menuPanel);
    VF_OPERATIONS(UnlockPanel, RefreshInfo);
    type.Operation<bool>("SetActive", &Self::SetActive);
}

void UIMenuNavigatorButton::Initialize(const NavigationButtonColor& colors, float widthCanvas, float widthOn,
                                       float widthOff, bool active, float timeAnim, const Curve& curve) {
    RefreshInfo();
    buttonColor_ = colors;
    widthCanvas_ = widthCanvas;
    widthOn_ = widthOn;
    widthOff_ = widthOff;
    timeAnim_ = timeAnim;
    animationCurve_ = curve;
    if (menuPanel) {
        menuPanel->timeAnim = timeAnim;
        menuPanel->animPanelCurve = curve;
    }
    // Comes last because it draws with the colours and widths stored above.
    SetActive(active);
}

void UIMenuNavigatorButton::SetActive(bool active) {
    // A slide still running would go on moving the tab and page after this.
    slide_.Stop();
    isActive = active;
    ShowTab(1);
    if (menuPanel) {
        menuPanel->Active(active);
        menuPanel->Rect().AnchoredPosition({});
    }
    EndSwitch();
}

void UIMenuNavigatorButton::SetActive(bool active, float hDirection) {
    if (active == isActive) return;
    isActive = active;
    hDirection_ = Sign(hDirection);
    // Reads the colours, width and positions now on screen, so a tab turned back in mid-switch
    // blends on without a jump.
    CaptureStart();
    LaunchPage();
    // Turning back takes as long as the part already played.
    targetTime_ = isAnimActive() ? currentTime_ : timeAnim_;
    currentTime_ = 0;
    // A running Slide reads the goal and times from the members each frame, so it takes up the new
    // switch by itself. Turned back 0.1 s into a slide of 0.25 s, it takes 0.1 s.
    if (!isAnimActive()) slide_ = StartRoutine(Slide());
}

void UIMenuNavigatorButton::CaptureStart() {
    start_ = {FirstColor(panelBgIms), FirstColor(panelDet1Ims), FirstColor(panelDet2Ims), Rect().Width(), {}};
    for (AnimItem& item : animItems) item.startPos = item.rt->AnchoredPosition();
}

void UIMenuNavigatorButton::LaunchPage() {
    if (!menuPanel) return;
    // A page coming in must be shown before it slides. One going out is closed now only if it has
    // its own animation; otherwise Slide closes it at the end.
    if (isActive || menuPanel->isAnim) menuPanel->Active(isActive);
    // On a canvas of 1000 with direction 1, the new page goes from 1000 to 0 and the old one from
    // 0 to -1000.
    start_.pagePosition = {isActive ? hDirection_ * widthCanvas_ : 0, 0};
    MovePage(0);
}

Routine UIMenuNavigatorButton::Slide() {
    while (currentTime_ < targetTime_) {
        currentTime_ += Time::Delta();
        const float progress = Clamp01(animationCurve_.Evaluate(currentTime_ / targetTime_));
        ShowTab(progress);
        MovePage(progress);
        co_await NextFrame{};
    }
    // Lands exactly on the resting look, whatever the curve gave last.
    ShowTab(1);
    if (menuPanel && !isActive && !menuPanel->isAnim) menuPanel->Active(false);
    MovePage(1);
    EndSwitch();
}

void UIMenuNavigatorButton::ShowTab(float progress) {
    const NavigationButtonColor& colors = buttonColor_;
    Paint(panelBgIms, Lerp(start_.bg, isActive ? colors.colorBgOn : colors.colorBgOff, progress));
    Paint(panelDet1Ims, Lerp(start_.det1, isActive ? colors.colorDet1On : colors.colorDet1Off, progress));
    Paint(panelDet2Ims, Lerp(start_.det2, isActive ? colors.colorDet2On : colors.colorDet2Off, progress));
    Rect().Width(Lerp(start_.width, RestingWidth(), progress));
    for (const AnimItem& item : animItems) {
        item.rt->AnchoredPosition(Lerp(item.startPos, isActive ? item.posOn : item.posOff, progress));
    }
}

void UIMenuNavigatorButton::MovePage(float progress) const {
    const Vec2 end{isActive ? 0 : -hDirection_ * widthCanvas_, 0};
    if (menuPanel) menuPanel->Rect().AnchoredPosition(Lerp(start_.pagePosition, end, progress));
}

void UIMenuNavigatorButton::EndSwitch() {
    // Emptied before the call, so a handler set during it waits for the next switch.
    if (const auto handler = std::exchange(OnEndAnimHandler, nullptr)) handler();
}

void UIMenuNavigatorButton::SetWidth(float widthOn, float widthOff) {
    const float before = RestingWidth();
    widthOn_ = widthOn;
    widthOff_ = widthOff;
    // In proportion, so that a tab in mid-switch stays in mid-switch.
    Rect().Width(before > 0 ? Rect().Width() / before * RestingWidth() : RestingWidth());
}

bool UIMenuNavigatorButton::isUnlock() const { return parameter->GetSave() >= 1; }

void UIMenuNavigatorButton::UnlockPanel() {
    parameter->SetSave(1);
    RefreshInfo();
}

void UIMenuNavigatorButton::RefreshInfo() {
    const bool isUnlocked = isUnlock();
    iconGo->SetActive(isUnlocked);
    lockGo->SetActive(!isUnlocked);
    iconIm->sprite = parameter->icon;
    nameTextUI->text = parameter->name;
}

UiRect& UIMenuNavigatorButton::Rect() const { return *Ref<UiRect>(node().Get<UiRect>()); }

}  // namespace vf

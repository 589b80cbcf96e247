/*
 * Draws a skin's tile from three flags and animates its growth when it is switched on. The flags
 * build on each other: the icon flag feeds the lock, and the unlock flag picks the colours, so
 * setters run in the order IsShowIcon, IsUnlock, IsSelect.
 */
#include "ui/shop/shop_item_button.h"

#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "ui/paint.h"

namespace vf {

VF_DESCRIBE(ShopItemButton) {
    VF_FIELDS(bgIm, detIm, iconIm, lockGo, highlightGo, infoParent, sizeSelect, sizeUnselect);
    VF_FIELDS(colorBgSelect, colorBgUnselect, colorBgLock, colorDetSelect, colorDetUnselect, colorDetLock);
    VF_FIELDS(timeDelay, timeActiveAnim, activeAnimCurve);
    VF_OPERATIONS(Icon);
    // The setters share their names with getters, so a lambda picks the overload that takes a
    // bool.
    type.Operation<bool>("IsUnlock", [](Self& tile, bool isUnlock) { tile.IsUnlock(isUnlock); });
    type.Operation<bool>("IsSelect", [](Self& tile, bool isSelect) { tile.IsSelect(isSelect); });
    type.Operation<bool>("IsShowIcon", [](Self& tile, bool isShowIcon) { tile.IsShowIcon(isShowIcon); });
}

void ShopItemButton::Initialize(const std::string& itemId, Texture* icon, std::function<void()> action, State state,
                                float delay) {
    Assign(itemId, std::move(action));
    Icon(icon);
    IsShowIcon(state.isShowIcon);
    IsUnlock(state.isUnlock);
    IsSelect(state.isSelect);
    // The delay is set before the node goes active, because PopIn reads it as it starts.
    timeDelay = delay;
    node().SetActive(true);
}

void ShopItemButton::IsUnlock(bool isUnlock) {
    // Colours are left alone here; a caller that changes this flag follows with IsSelect to
    // repaint.
    state_.isUnlock = isUnlock;
    lockGo->SetActive(!isUnlock && !state_.isShowIcon);
}

void ShopItemButton::IsSelect(bool isSelect) {
    state_.isSelect = isSelect;
    // A locked tile changes size too, so the lottery's highlight shows on it.
    node().LocalScale(Vec3(isSelect ? sizeSelect : sizeUnselect));
    if (highlightGo) highlightGo->SetActive(isSelect);
    if (state_.isUnlock) {
        Paint(bgIm, isSelect ? colorBgSelect : colorBgUnselect);
        Paint(detIm, isSelect ? colorDetSelect : colorDetUnselect);
    } else {
        Paint(bgIm, colorBgLock);
        Paint(detIm, colorDetLock);
    }
}

void ShopItemButton::Icon(Texture* icon) { iconIm->sprite = icon; }

void ShopItemButton::SwitchedOn() {
    // The check also keeps PopIn from dividing by zero.
    if (timeActiveAnim > 0) popIn_ = StartRoutine(PopIn());
}

void ShopItemButton::SwitchedOff() {
    // A tile switched off halfway through its growth is left at full size, not at the size it had
    // reached.
    popIn_.Stop();
    ShowGrowth(1);
}

Routine ShopItemButton::PopIn() {
    // Time starts below zero to cover the delay, during which the curve is held at its start. With
    // a delay of 0.2 and a duration of 0.5, a time of 0.25 evaluates the curve at 0.5.
    for (float time = -timeDelay; time < timeActiveAnim; time += Time::Delta()) {
        ShowGrowth(activeAnimCurve.Evaluate(std::max(time, 0.0f) / timeActiveAnim));
        co_await NextFrame{};
    }
    // The loop ends without evaluating the curve at its end, so full size is set here.
    ShowGrowth(1);
}

void ShopItemButton::ShowGrowth(float growth) const {
    node().LocalScale(Vec3(growth * (state_.isSelect && state_.isUnlock ? sizeSelect : sizeUnselect)));
}

}  // namespace vf

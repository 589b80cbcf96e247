#pragma once

#include "engine/base/curve.h"
#include "ui/shop/shop_button.h"

namespace vf {

class Image;
class ShopButtonUnlockInfo;
class Texture;

/// The tile of one skin. It pops in whenever it is switched on, so its template starts switched off.
class ShopItemButton : public ShopButton {
    VF_TYPE(ShopItemButton, ShopButton)
public:
    struct State {
        bool isUnlock = false;
        bool isSelect = false;
        bool isShowIcon = false;  ///< Shows a locked skin without its lock: only a video is missing.
    };

    Ref<Image> bgIm, detIm, iconIm;
    Ref<Node> lockGo;
    Ref<Node> highlightGo;  ///< Shown while it is selected, locked or not. Optional.
    Ref<Node> infoParent;
    Ref<ShopButtonUnlockInfo> info;  ///< Its badge, if it has one.
    float sizeSelect = 1;            ///< Scale.
    float sizeUnselect = 1;
    Color colorBgSelect, colorBgUnselect, colorBgLock;
    Color colorDetSelect, colorDetUnselect, colorDetLock;
    float timeDelay = 0;       ///< Game seconds before it pops in.
    float timeActiveAnim = 0;  ///< Game seconds that popping in takes; 0 for none.
    Curve activeAnimCurve = Curve::Linear(0, 1);

    void Initialize(const std::string& itemId, Texture* icon, std::function<void()> action, State state, float delay);

    bool IsUnlock() const { return state_.isUnlock; }
    void IsUnlock(bool isUnlock);
    bool IsSelect() const { return state_.isSelect; }
    void IsSelect(bool isSelect);
    bool IsShowIcon() const { return state_.isShowIcon; }
    /// Shows at the next IsUnlock.
    void IsShowIcon(bool isShowIcon) { state_.isShowIcon = isShowIcon; }
    void Icon(Texture* icon);

private:
    void SwitchedOn() override;
    void SwitchedOff() override;
    Routine PopIn();
    /// `growth` is 1 at full size.
    void ShowGrowth(float growth) const;

    State state_;
    RoutineHandle popIn_;
};

}  // namespace vf

#pragma once

#include "ui/shop/shop_button.h"

namespace vf {

class Image;
class Label;
class UiRect;

/// The tab of one group of skins.
class ShopGroupButton : public ShopButton {
    VF_TYPE(ShopGroupButton, ShopButton)
public:
    Ref<UiRect> rt;
    Ref<Image> panelIm;
    Ref<Label> nameTextUI;
    Vec2 sizeSelect, sizeUnselect;  ///< Canvas units.
    Color colorSelect, colorUnselect;

    void Initialize(const std::string& groupId, const std::string& name, std::function<void()> action, bool isSelect);
    void IsSelect(bool isSelect);
};

}  // namespace vf

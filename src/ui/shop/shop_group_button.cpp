/*
 * Shows the tab of a shop group in one of two looks, selected or not. Initialize switches the tab
 * on last, so it appears with its name and look already set; afterwards IsSelect alone changes
 * size and colour together.
 */
#include "ui/shop/shop_group_button.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(ShopGroupButton) {
    VF_FIELDS(rt, panelIm, nameTextUI, sizeSelect, sizeUnselect, colorSelect, colorUnselect);
    VF_OPERATIONS(IsSelect);
}

void ShopGroupButton::Initialize(const std::string& groupId, const std::string& name, std::function<void()> action,
                                 bool isSelect) {
    Assign(groupId, std::move(action));
    nameTextUI->text = name;
    IsSelect(isSelect);
    node().SetActive(true);
}

void ShopGroupButton::IsSelect(bool isSelect) {
    rt->SizeDelta(isSelect ? sizeSelect : sizeUnselect);
    panelIm->color = isSelect ? colorSelect : colorUnselect;
}

}  // namespace vf

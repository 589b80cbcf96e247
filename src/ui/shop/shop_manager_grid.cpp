// The shop's tabs, tiles and badges.

#include "core/shop/shop_parameter_data.h"
#include "core/sound/button_feedback.h"
#include "core/text/convert_format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/render/texture.h"
#include "ui/shop/shop_button_unlock_info.h"
#include "ui/shop/shop_group_button.h"
#include "ui/shop/shop_item_button.h"
#include "ui/shop/shop_manager.h"

namespace vf {
namespace {

/// Whether a tap on the skin plays one of the videos that it still needs.
bool IsViewAds(const ShopParameterData& skin) {
    // A negative unlockProgress rules videos out, whatever the other two conditions say.
    return skin.unlockProgress >= 0 && skin.isUnlockProgress() && !skin.isUnlockAds();
}

template <class Kind>
void DestroyAll(std::vector<Ref<Kind>>& buttons) {
    // The list is emptied before the first button is destroyed, so the member never holds buttons
    // that are already gone.
    for (const Ref<Kind>& button : std::exchange(buttons, {})) button->Destroy();
}

}  // namespace

void ShopManager::CreateData() {
    CreateGroupData();
    CreateItemData();
}

void ShopManager::ClearAllData() {
    DestroyAll(shopGroups);
    DestroyAll(shopItems);
}

void ShopManager::CreateGroupData() {
    // Clearing first lets this run again on an open page without doubling the tabs.
    DestroyAll(shopGroups);
    for (const GroupShopData& group : groupShopDatas) {
        ShopParameterData& entry = *group.shopParameter;
        entry.GetSave();
        // The action keeps its own copy of the id and looks the group up again when tapped.
        const auto open = [this, id = entry.id] {
            ClickFeedback();
            SelectGroup(id);
        };
        ShopGroupButton* tab = Instantiate(shopGroupOrigin, groupParent);
        tab->Initialize(entry.id, entry.name, open, entry.IsSelect);
        shopGroups.emplace_back(tab);
    }
}

void ShopManager::CreateItemData() {
    DestroyAll(shopItems);
    // Read from the saved flags, so a change of group must be stored before the grid is rebuilt.
    const GroupShopData* group = SelectedGroup();
    if (!group) return;
    for (const Ref<ShopParameterData>& skin : group->itemShopParameters) CreateTile(*skin);
}

// Reloads the skin first, since its badge, action and flags are all worked out from the saved
// state.
void ShopManager::CreateTile(ShopParameterData& skin) {
    skin.GetSave();
    ShopItemButton* tile = Instantiate(shopItemOrigin, itemParent);
    CreateButtonInfo(skin, *tile);
    // The number of tiles made so far sets the delay. With a step of 0.05 the first tile waits 0,
    // the second 0.05 and the third 0.1, which is why the tile joins the list only afterwards.
    tile->Initialize(skin.id, skin.icon, TileAction(skin),
                     {.isUnlock = skin.IsAllUnlock(), .isSelect = skin.IsSelect, .isShowIcon = IsViewAds(skin)},
                     activeItemStep * static_cast<float>(shopItems.size()));
    if (skin.IsSelect) Showcase(skin);
    shopItems.emplace_back(tile);
}

// The choice is made when the action is built, not at the tap, so a tile whose skin changes needs
// a new one, as RefreshTile gives it. For a skin that is still locked the second action ends in
// SelectItem, which does nothing.
std::function<void()> ShopManager::TileAction(const ShopParameterData& skin) {
    if (IsViewAds(skin)) return [this, id = skin.id] { ClickViewAdsItem(id); };
    return [this, id = skin.id] {
        ClickFeedback();
        SelectItem(id);
    };
}

// Brings an existing tile up to date without popping it in again. The skin must have a tile on the
// grid, which ViewAdsItem checks before calling.
void ShopManager::RefreshTile(const ShopParameterData& skin) {
    ShopItemButton& tile = *GetButtonItem(skin.id);
    CreateButtonInfo(skin, tile);
    // Set before IsUnlock, which is where the lock is shown or hidden.
    tile.IsShowIcon(IsViewAds(skin));
    tile.IsUnlock(skin.IsAllUnlock());
    tile.SetAction(TileAction(skin));
}

// Shows one condition at a time: the level first, then progress, then videos. A skin that needs
// level 5 shows LEVEL 5 until that is met, and one with 1 of 3 videos watched shows 1/3.
void ShopManager::CreateButtonInfo(const ShopParameterData& skin, ShopItemButton& tile) const {
    if (tile.info) std::exchange(tile.info, nullptr)->Destroy();
    // Skins of the lottery carry no badge, so a win has none to take away.
    if (skin.IsAllUnlock() || skin.unlockBuy) return;
    if (!skin.isUnlockLevel()) {
        tile.info = Instantiate(shopInfoLevelOrigin, tile.infoParent);
        tile.info->Initialize({}, Concat("LEVEL ", skin.unlockLevel));
    } else if (skin.isUnlockProgress()) {
        tile.info = Instantiate(shopInfoAdsOrigin, tile.infoParent);
        tile.info->Initialize({}, Concat(skin.ViewAds, "/", skin.unlockViewAds));
    } else {
        tile.info = Instantiate(shopInfoProgressOrigin, tile.infoParent);
        ShowProgress(skin, *tile.info);
    }
}

void ShopManager::ShowProgress(const ShopParameterData& skin, ShopButtonUnlockInfo& badge) const {
    // At least 1, so that the division below never meets zero or a negative target. With
    // unlockProgress 100 and unlockProgressValid 10 the target is 90, and a Progress of 45 shows
    // 50%.
    const int target = std::max(skin.unlockProgress - unlockProgressValid, 1);
    const float fraction = static_cast<float>(skin.Progress) / static_cast<float>(target);
    const int percent = ConvertFormat::Truncate(fraction * 100);
    badge.Initialize({}, skin.Progress == 0 ? unlockProgressText : Concat(percent, "%"), fraction);
}

void ShopManager::Showcase(const ShopParameterData& skin) const {
    // The showcase uses icon2, while the tiles use icon.
    selectItemIm->sprite = skin.icon2;
    if (selectItemTextUI) selectItemTextUI->text = skin.name;
    if (selectItemInfoTextUI) selectItemInfoTextUI->text = skin.description;
}

}  // namespace vf

// Which group is open and which skin is worn. The buttons and the lottery have files of their own.

#include "ui/shop/shop_manager.h"

#include "core/context/core_game_logic.h"
#include "core/parameters/parameter.h"
#include "core/save/save_system.h"
#include "core/shop/shop_parameter_data.h"
#include "core/sound/sound.h"
#include "core/wallet/currency.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/effects/particle_system.h"
#include "services/adverts/rewarded_offer.h"
#include "ui/shop/button_info.h"
#include "ui/shop/shop_button_unlock_info.h"
#include "ui/shop/shop_group_button.h"
#include "ui/shop/shop_item_button.h"

namespace vf {
namespace {

constexpr size_t kDumpRuleLength = 76;

// GetSave comes first because it reloads the entry, and a flag set before it could be replaced by
// the stored one. The callers mark all their entries and then write the file once with SaveJson.
void StoreSelected(ShopParameterData& entry, bool isSelect) {
    entry.GetSave();
    entry.IsSelect = isSelect;
    entry.SetSaveNoSave();
}

// Gives the first match, or -1 when no entry has the id.
template <class Entry>
int IndexOf(const std::vector<Ref<Entry>>& entries, std::string_view id) {
    const auto found = std::ranges::find_if(entries, [id](const Ref<Entry>& entry) { return entry->id == id; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

VF_DESCRIBE(ShopManager) {
    VF_FIELDS(groupShopDatas, OnSelectAction, selectItemIm, selectItemTextUI, selectItemInfoTextUI, selectItemEffectPs,
              soundAs);
    VF_FIELDS(selectItemAc, groupParent, shopGroupOrigin, itemParent, shopItemOrigin, activeItemStep);
    VF_FIELDS(shopInfoLevelOrigin, shopInfoProgressOrigin, shopInfoAdsOrigin, unlockProgressValid, unlockProgressText);
    VF_FIELDS(viewAdsItemEventName, currency, currencyIms, buttonPanelGo, unlockRandomBt, unlockRandomEventName);
    VF_FIELDS(minIteration, maxIteration, minTimeUnlockItem, maxTimeUnlockItem);
    VF_OPERATIONS(Initialize, CreateData, ClearAllData, SelectGroup, SelectItem, ClickViewAdsItem, ViewAdsItem);
    VF_OPERATIONS(ActiveUnlockButton, ClickUnlockRandom, ClickUnlockRandomRv, UnlockRandomRvEvent);
    VF_OPERATIONS(CheckAllData, ResetAllData);
}

// Other code relies on these lists having entries: Initialize takes the front group and its front
// skin, and the lottery's price lookup clamps to the last price, which needs at least one.
void ShopManager::Validate(const Value& source) const {
    if (groupShopDatas.empty()) source.Fail("the shop needs a group");
    for (const GroupShopData& group : groupShopDatas) {
        if (group.price.empty() || group.itemShopParameters.empty()) source.Fail("a group needs a price and a skin");
    }
}

// Rebuilds the groups' selected flags from the skins' flags. The group that opens first is
// therefore the one that holds the worn skin, even if the player last looked at another tab.
void ShopManager::Initialize() {
    bool isAnyWorn = false;
    for (const GroupShopData& group : groupShopDatas) {
        bool isWornHere = false;
        for (const Ref<ShopParameterData>& skin : group.itemShopParameters) {
            skin->GetSave();
            if (!skin->IsSelect) continue;
            Log("Shop Manager Validate TRUE");
            isAnyWorn = isWornHere = true;
            Announce(*skin);
        }
        // Written for groups without the worn skin as well, which clears a flag left by browsing.
        StoreSelected(*group.shopParameter, isWornHere);
    }
    // With nothing saved as worn, as on a first start, the first skin of the first group is marked
    // and announced without a check of its unlock rules.
    if (!isAnyWorn) {
        Log("Shop Manager Validate FALSE");
        const GroupShopData& first = groupShopDatas.front();
        StoreSelected(*first.shopParameter, true);
        StoreSelected(*first.itemShopParameters.front(), true);
        Announce(*first.itemShopParameters.front());
    }
    for (const Ref<Image>& image : currencyIms) image->sprite = currency->parameter->icon;
    SaveSystem::ins->SaveJson();
}

void ShopManager::Active(bool isActive) {
    // While the lottery runs the page neither opens nor closes through here, so the tiles that its
    // routine holds are not destroyed under it.
    if (isUnlockRandom) return;
    if (isActive) {
        // The buttons are built before the panel is shown and cleared after it is told to hide.
        CreateData();
        ActiveUnlockButton();
    }
    isActivePanel(isActive);
    if (!isActive) ClearAllData();
}

// Opens a tab without changing the worn skin. An unknown or still locked group leaves everything
// as it was.
void ShopManager::SelectGroup(const std::string& groupId) {
    if (isUnlockRandom) return;
    Log("Group id ", groupId);
    const GroupShopData* group = GetGroup(groupId);
    if (!group) return;
    group->shopParameter->GetSave();
    if (!group->shopParameter->IsAllUnlock()) return;
    MarkGroup(*group);
    SaveSystem::ins->SaveJson();
    // The grid finds its group through the selected flags, so MarkGroup has to come before this.
    CreateItemData();
    ActiveUnlockButton();
}

// The common end of a tap, a finished set of videos and a lottery win. It does not test
// isUnlockRandom, because the lottery calls it while that flag is still set.
void ShopManager::SelectItem(const std::string& itemId) {
    Log("Item id ", itemId);
    ShopParameterData* skin = GetItem(itemId);
    if (!skin) return;
    skin->GetSave();
    if (!skin->IsAllUnlock()) return;
    // GetItem found the skin, so its group exists and can be dereferenced. Marking it keeps the
    // selected group and the worn skin together.
    MarkGroup(*GetItemGroup(itemId));
    MarkSkin(*skin);
    Celebrate();
    Announce(*skin);
    ActiveUnlockButton();
    SaveSystem::ins->SaveJson();
}

void ShopManager::MarkGroup(const GroupShopData& selected) const {
    // Compares addresses, so the argument must be an element of groupShopDatas and not a copy.
    for (const GroupShopData& group : groupShopDatas) StoreSelected(*group.shopParameter, &group == &selected);
    // With the page closed the list of tabs is empty, and only the stored flags change.
    for (const Ref<ShopGroupButton>& tab : shopGroups) tab->IsSelect(tab->id == selected.shopParameter->id);
}

// Goes through the skins of every group, not just the open one, so that wearing one takes off
// whichever was worn before. Tiles exist for the open group alone and are matched by id.
void ShopManager::MarkSkin(const ShopParameterData& selected) const {
    for (const GroupShopData& group : groupShopDatas) {
        for (const Ref<ShopParameterData>& skin : group.itemShopParameters)
            StoreSelected(*skin, skin->id == selected.id);
    }
    for (const Ref<ShopItemButton>& tile : shopItems) tile->IsSelect(tile->id == selected.id);
}

// Updates the showcase before listeners receive the skin's template. Initialize uses this without
// Celebrate, so the saved skin comes back without effects or sound.
void ShopManager::Announce(const ShopParameterData& skin) const {
    Showcase(skin);
    OnSelectAction.Invoke(CoreGameLogic::coreIns->GetResource(skin.itemPath));
}

void ShopManager::Celebrate() const {
    for (const Ref<ParticleSystem>& effect : selectItemEffectPs) {
        // Stopping first lets an effect that is still playing start over when skins are changed
        // quickly.
        effect->Stop();
        effect->Play();
    }
    Sound::Play(soundAs, selectItemAc.get());
}

void ShopManager::ClickViewAdsItem(const std::string& itemId) {
    if (isUnlockRandom) return;
    // The video's result carries only a bool, so the id waits here until ViewAdsItem reads it.
    viewAdsItemId_ = itemId;
    OfferRewardedVideo(*this, {.placement = Format(viewAdsItemEventName, itemId),
                               .onResult = [this](bool isWatched) { ViewAdsItem(isWatched); },
                               .onAccepted = nullptr});
}

// Counts one watched video and puts the skin on once its videos are complete.
void ShopManager::ViewAdsItem(bool isWatched) {
    ShopParameterData* skin = GetItem(viewAdsItemId_);
    if (!isWatched || !skin) return;
    skin->GetSave();
    ++skin->ViewAds;
    // Saved before the checks below, so a view counts even if more are needed or the skin has no
    // tile on the grid.
    skin->SetSave();
    if (!skin->isUnlockAds() || !GetButtonItem(skin->id)) return;
    // The tile has to be unlocked first, because SelectItem paints it and a locked tile would get
    // the lock colours.
    RefreshTile(*skin);
    SelectItem(skin->id);
}

// The open group is not kept in a member: it is the first one whose saved flag is set. Null if
// none is.
const GroupShopData* ShopManager::SelectedGroup() const {
    for (const GroupShopData& group : groupShopDatas) {
        group.shopParameter->GetSave();
        if (group.shopParameter->IsSelect) return &group;
    }
    return nullptr;
}

const GroupShopData* ShopManager::GetGroup(std::string_view groupId) const {
    for (const GroupShopData& group : groupShopDatas) {
        if (group.shopParameter->id == groupId) return &group;
    }
    return nullptr;
}

const GroupShopData* ShopManager::GetItemGroup(std::string_view itemId) const {
    for (const GroupShopData& group : groupShopDatas) {
        if (IndexOf(group.itemShopParameters, itemId) >= 0) return &group;
    }
    return nullptr;
}

ShopParameterData* ShopManager::GetItem(std::string_view itemId) const {
    const GroupShopData* group = GetItemGroup(itemId);
    // The group was found by this same id, so the index cannot be -1.
    return group ? group->itemShopParameters[GetItemIndex(itemId)].get() : nullptr;
}

ShopItemButton* ShopManager::GetButtonItem(std::string_view itemId) const {
    const int index = IndexOf(shopItems, itemId);
    return index >= 0 ? shopItems[index].get() : nullptr;
}

int ShopManager::GetGroupIndex(std::string_view groupId) const {
    const GroupShopData* group = GetGroup(groupId);
    // GetGroup points into the vector's own storage, so subtracting its start gives the index: the
    // third group gives 2.
    return group ? static_cast<int>(group - groupShopDatas.data()) : -1;
}

int ShopManager::GetItemIndex(std::string_view itemId) const {
    const GroupShopData* group = GetItemGroup(itemId);
    return group ? IndexOf(group->itemShopParameters, itemId) : -1;
}

// False for an unknown group. The search stops at the first locked skin, so later skins are not
// reloaded.
bool ShopManager::IsAllUnlockItemsGroup(std::string_view groupId) const {
    const GroupShopData* group = GetGroup(groupId);
    return group && std::ranges::all_of(group->itemShopParameters, [](const Ref<ShopParameterData>& skin) {
               skin->GetSave();
               return skin->IsAllUnlock();
           });
}

void ShopManager::CheckAllData() const {
    // The empty step leaves each entry as it is in memory; nothing is loaded from the save first.
    DumpAll("Check All Data", [](ShopParameterData&) {});
}

void ShopManager::ResetAllData() const {
    // Touches these three fields only, and nothing here writes them to the save.
    DumpAll("Reset All Data", [](ShopParameterData& entry) {
        entry.IsSelect = false;
        entry.Progress = entry.ViewAds = 0;
    });
}

// Runs prepare on each entry just before logging it, so a reset logs the cleared values. As
// prepare is a plain function pointer, the lambdas passed in cannot capture anything.
void ShopManager::DumpAll(std::string_view title, void (*prepare)(ShopParameterData&)) const {
    const std::string rule(kDumpRuleLength, '/');
    const auto dump = [prepare](std::string_view kind, ShopParameterData& entry) {
        prepare(entry);
        Log(kind, entry.id, " | isSelect ", entry.IsSelect, " | Progress ", entry.Progress, " | ViewAds ",
            entry.ViewAds);
    };
    Log(rule);
    Log("Start ", title);
    for (const GroupShopData& group : groupShopDatas) {
        Log(rule);
        dump("Group ", *group.shopParameter);
        for (const Ref<ShopParameterData>& skin : group.itemShopParameters) dump("Item ", *skin);
    }
    Log(rule);
    Log(title, " COMPLETED");
    Log(rule);
}

}  // namespace vf

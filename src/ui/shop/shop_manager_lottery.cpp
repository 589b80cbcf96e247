// The random unlock: a highlight hops over the locked skins, slows down, and gives the one it stops on.

#include "core/parameters/parameter.h"
#include "core/shop/shop_parameter_data.h"
#include "core/sound/button_feedback.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/render/texture.h"
#include "services/adverts/rewarded_offer.h"
#include "services/analytics/quill_sdk.h"
#include "ui/shop/button_info.h"
#include "ui/shop/shop_item_button.h"
#include "ui/shop/shop_manager.h"

namespace vf {
namespace {

// Limits the redraws in GetRandomIndex. With a single candidate every draw can equal the previous
// answer, and an unlimited loop would not end.
constexpr int kMostRedraws = 25;

int LastPriceIndex(const GroupShopData& group) { return static_cast<int>(group.price.size()) - 1; }

// Clamps the stored place to the price list, which may have become shorter than the save expects.
// With prices 100, 200 and 300, a stored 1 gives 200 and a stored 7 gives 300.
int PriceIndex(const GroupShopData& group) {
    return std::clamp(ConvertFormat::Truncate(group.buyItemCountParameter->GetSave()), 0, LastPriceIndex(group));
}

int PriceOf(const GroupShopData& group) { return group.price[PriceIndex(group)]; }

bool IsForSale(ShopParameterData* skin) {
    // Reloaded first, so a skin granted a moment ago is judged by its saved state.
    skin->GetSave();
    return !skin->isUnlockBuy();
}

}  // namespace

void ShopManager::ActiveUnlockButton() {
    const GroupShopData* group = SelectedGroup();
    // Looks at the skins themselves and not at tiles, so the answer does not depend on the grid
    // being built.
    const bool hasStock = group && std::ranges::any_of(group->itemShopParameters, IsForSale);
    buttonPanelGo->SetActive(hasStock);
    if (!hasStock) return;
    const int price = PriceOf(*group);
    unlockRandomBt->Initialize(currency->Value() >= price, "UNLOCK\r\nRANDOM", currency->parameter->icon,
                               ToText(price));
}

void ShopManager::ClickUnlockRandom() {
    const GroupShopData* group = LotteryGroup();
    if (!group) return;
    // Read before StartLottery, which moves the group on to its next price.
    const int price = PriceOf(*group);
    if (currency->Value() < price) return ClickFeedback(HapticPreset::Failure);
    ClickFeedback();
    currency->AddValue(-price);
    StartLottery(*group);
}

void ShopManager::ClickUnlockRandomRv() {
    if (!LotteryGroup()) return;
    OfferRewardedVideo(*this, {.placement = unlockRandomEventName,
                               .onResult = [this](bool isWatched) { UnlockRandomRvEvent(isWatched); },
                               .onAccepted = nullptr});
}

void ShopManager::UnlockRandomRvEvent(bool isWatched) {
    // Asks again, because the page may have closed or a lottery may have begun while the video
    // played.
    if (const GroupShopData* group = isWatched ? LotteryGroup() : nullptr) StartLottery(*group);
}

const GroupShopData* ShopManager::LotteryGroup() const {
    // An empty list of pairs also covers the case of no selected group, so the pointer below can
    // be used without a check.
    if (isUnlockRandom || !node().IsActive() || GetLockItemPairs().empty()) return nullptr;
    const GroupShopData* group = SelectedGroup();
    return group->shopParameter->IsAllUnlock() ? group : nullptr;
}

std::vector<ItemPair> ShopManager::GetLockItemPairs() const {
    std::vector<ItemPair> pairs;
    const GroupShopData* group = SelectedGroup();
    if (!group) return pairs;
    for (const Ref<ShopParameterData>& skin : group->itemShopParameters) {
        ShopItemButton* tile = GetButtonItem(skin->id);
        // Skins without a tile are left out, since the highlight needs something to land on.
        if (tile && IsForSale(skin)) pairs.push_back({skin, tile});
    }
    return pairs;
}

// The previous answer is kept between lotteries and starts at 0. After the last redraw a repeat is
// accepted.
int ShopManager::GetRandomIndex(int min, int max) {
    int index = Rng().Range(min, max);
    for (int redraw = 0; index == prevRandomIndex_ && redraw < kMostRedraws; ++redraw) index = Rng().Range(min, max);
    return prevRandomIndex_ = index;
}

void ShopManager::StartLottery(const GroupShopData& group) {
    StartRoutine(UnlockRandomItemAnim());
    const int index = PriceIndex(group);
    // The last price is never passed: with three prices the stored place goes 0, 1, 2 and stays.
    // Runs paid with a video move it on as well.
    if (index < LastPriceIndex(group)) group.buyItemCountParameter->SetSave(index + 1);
    Quillo::QuillSDK::TrackCustomEvent("unlock_random_skin", Quillo::AnalyticsProvider::DesignService);
}

// Needs at least one skin to give, which LotteryGroup has checked. The list is taken once, and the
// flag keeps tabs and page from changing while its tiles are in use.
Routine ShopManager::UnlockRandomItemAnim() {
    isUnlockRandom = true;
    const std::vector<ItemPair> pairs = GetLockItemPairs();
    const int count = static_cast<int>(pairs.size());
    // Chosen before the first wait, so a lottery cut short at once already has a skin to give.
    highlighted_ = pairs[GetRandomIndex(0, count)];
    co_await Seconds{minTimeUnlockItem};

    const int hops = count < 2 ? 1 : Rng().Range(minIteration, maxIteration);
    for (int hop = 0; hop < hops; ++hop) {
        ClickFeedback();
        highlighted_.shopItem->IsSelect(false);
        highlighted_ = pairs[GetRandomIndex(0, count)];
        highlighted_.shopItem->IsSelect(true);
        // The wait grows with each hop but stays short of the maximum. From 0.1 to 0.5 over 4 hops
        // the waits are 0.1, 0.2, 0.3 and 0.4.
        co_await Seconds{
            Lerp(minTimeUnlockItem, maxTimeUnlockItem, static_cast<float>(hop) / static_cast<float>(hops))};
    }

    // Copied, because granting empties highlighted_.
    const ItemPair prize = highlighted_;
    GrantHighlightedSkin();
    // Follows the grant, so the skin counts as bought, and precedes SelectItem, which paints by
    // this flag.
    prize.shopItem->IsUnlock(prize.shopParameter->IsAllUnlock());
    SelectItem(prize.shopParameter->id);
    co_await NextFrame{};
    isUnlockRandom = false;
}

void ShopManager::GrantHighlightedSkin() {
    // Taking the skin out of the member makes the grant happen once; with no lottery running there
    // is nothing to give.
    ShopParameterData* skin = std::exchange(highlighted_, {}).shopParameter;
    if (!skin) return;
    skin->GetSave();
    skin->IsBuy = true;
    skin->SetSave();
}

// The routine is stopped before the grant, so it cannot go on to another skin. The prize is saved
// but not put on.
void ShopManager::SettleLottery() {
    StopAllRoutines();
    GrantHighlightedSkin();
    // The stopped routine cannot clear the flag itself, and a flag left set would keep the page
    // from opening again.
    isUnlockRandom = false;
}

}  // namespace vf

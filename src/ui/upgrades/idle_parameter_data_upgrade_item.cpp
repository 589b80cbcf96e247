/*
 * Runs an upgrade button that raises a stat by one level for money or for a rewarded video.
 * CurrentOffer sorts the situation into one of four cases, and the click, the price and the
 * colours all follow from it. Both ways of paying meet in NextLevelParameter, which saves the
 * level and redraws. The price is a second parameter whose level is copied from the stat's, so
 * whatever changes one must update the other. Initialize subscribes to changes of the currency and
 * of the remote values, and Destroy ends both subscriptions.
 */
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"

#include "core/context/core_game_logic.h"
#include "core/parameters/parameter.h"
#include "core/sound/button_feedback.h"
#include "core/stats/idle_parameter_data.h"
#include "core/text/convert_format.h"
#include "core/text/letter_case.h"
#include "core/wallet/currency.h"
#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "services/adverts/rewarded_offer.h"
#include "services/analytics/quill_sdk.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_config_values.h"
#include "ui/paint.h"
#include "ui/upgrades/upgrade_item_progress.h"

namespace vf {
namespace {

Event<>& RemoteArrival() { return Quillo::RemoteConfigManager::OnRemoteConfigValuesReceived(); }

}  // namespace

VF_DESCRIBE(IdleParameterDataUpgradeItem) {
    VF_FIELDS(priceParameter, currency, progressCount, buyUpgradeEventName);
    VF_FIELDS(priceTextUI, priceIconIm, adsIcon, priceUnlockText, priceLockText, priceMaxText, noMoneyText);
    VF_FIELDS(bgIm, detIm, lockBgCol, unlockBgCol, unlockBgAdsCol, lockDetCol, unlockDetCol, unlockDetAdsCol);
    VF_FIELDS(lockTextCol, unlockTextCol, unlockTextAdsCol);
    VF_FIELDS(upgradeProgressParent, uprgedeProgressOrigin, OnRefreshHandler, OnLevelUpHandler);
    VF_OPERATIONS(NextLevelParameter, ClickBuyUpgrade, BuyUpdradeRvEvent, RefreshInfoUI, Destroy);
    // Initialize and Money are overloaded, so the overload to expose is picked by hand: the one
    // without arguments here, the setter below.
    type.Operation<void>("Initialize", &Self::Initialize);
    type.Operation<double>("Money", [](Self& self, double amount) { self.Money(amount); });
}

// Fills the fields from code and then takes the same path as an item whose fields are already set.
void IdleParameterDataUpgradeItem::Initialize(IdleParameterData* stat, IdleParameterData* prices, Currency* wallet,
                                              int pipCount, const std::string& gainText) {
    upgradeParameter = stat;
    priceParameter = prices;
    currency = wallet;
    progressCount = pipCount;
    levelUpText = gainText;
    Initialize();
}

void IdleParameterDataUpgradeItem::Initialize() {
    // The saved level has to be loaded before the price copies it.
    upgradeParameter->GetSave();
    priceParameter->Level(upgradeParameter->Level());
    if (progressCount > 0) CreatePips();
    // Removing before adding keeps a repeated Initialize on the same currency from redrawing twice
    // for each change.
    currency->OnChangeValue.Remove(this, &Self::RefreshInfoUI);
    currency->OnChangeValue.Add(this, &Self::RefreshInfoUI);
    RemoteArrival().Remove(this, &Self::ShowNewTables);
    RemoteArrival().Add(this, &Self::ShowNewTables);
    RefreshInfoUI();
    Log("Initialize Upgrade Parameter ", upgradeParameter->name);
}

void IdleParameterDataUpgradeItem::ShowNewTables() {
    // A remote table reloads its stat's stored level, and that of a price is never kept up to date.
    priceParameter->Level(upgradeParameter->Level());
    RefreshInfoUI();
}

void IdleParameterDataUpgradeItem::CreatePips() {
    // A panel that already exists is used again, so a repeated Initialize does not stack a second
    // one.
    if (!upgradeProgressPanel) upgradeProgressPanel = Instantiate(uprgedeProgressOrigin, upgradeProgressParent);
    upgradeProgressPanel->Initialize(progressCount);
}

void IdleParameterDataUpgradeItem::Destroy() {
    // A handler left behind would go on calling this item after it is finished with.
    currency->OnChangeValue.Remove(this, &Self::RefreshInfoUI);
    RemoteArrival().Remove(this, &Self::ShowNewTables);
    Log("Destroy Upgrade Parameter ", upgradeParameter->name);
}

double IdleParameterDataUpgradeItem::Money() const { return currency->Value(); }

// The amount is the new balance and not a change: with 120 in hand and a price of 50, Buy passes
// 70.
void IdleParameterDataUpgradeItem::Money(double amount) {
    currency->Value(amount);
    currency->PlayAddCurrency();
}

double IdleParameterDataUpgradeItem::Price() const { return priceParameter->Value(); }

bool IdleParameterDataUpgradeItem::IsMaxLevel() const { return upgradeParameter->isMaxLevel(); }

int IdleParameterDataUpgradeItem::levelActiveAds() {
    // The setting names the last level without the video, so a value of 3 offers it from level 4.
    return ConvertFormat::Truncate(Quillo::RemoteConfigValues::Get().RV_upgrades_show_after_level_x + 1);
}

int IdleParameterDataUpgradeItem::GetCurrentProgressCount() const {
    // The pips start over after each full row. With 5 pips, level 1 gives 0, level 5 gives 4 and
    // level 6 gives 0 again. Without pips the answer is -1.
    return progressCount > 0 ? (upgradeParameter->Level() - 1) % progressCount : -1;
}

// The order matters: a maxed stat is never for sale, and the video is offered only to a player who
// cannot pay. If videos start at level 4, a player short of money sees TooDear at level 3 and
// ForVideo at level 4.
IdleParameterDataUpgradeItem::Offer IdleParameterDataUpgradeItem::CurrentOffer() const {
    if (IsMaxLevel()) return Offer::Maxed;
    if (IsBuy()) return Offer::Affordable;
    return upgradeParameter->Level() >= levelActiveAds() ? Offer::ForVideo : Offer::TooDear;
}

// Turns a name such as Move Speed into move_speed. The video's placement and the tracked event
// both use it, so a change here renames both.
std::string IdleParameterDataUpgradeItem::Slug() const {
    std::string slug = LowerCase(upgradeParameter->name);
    std::ranges::replace(slug, ' ', '_');
    return slug;
}

void IdleParameterDataUpgradeItem::ClickBuyUpgrade() {
    // Worked out anew at the tap, so the click goes by the current balance and level and not by
    // what was last drawn.
    switch (CurrentOffer()) {
        case Offer::Maxed:
            ClickFeedback();
            return Float(priceMaxText);
        case Offer::Affordable:
            // No ClickFeedback here, since Buy gives a feedback of its own.
            return Buy();
        case Offer::ForVideo:
            return OfferRewardedVideo(*this, {.placement = Format(buyUpgradeEventName, Slug()),
                                              .onResult = [this](bool isWatched) { BuyUpdradeRvEvent(isWatched); },
                                              .onAccepted = nullptr,
                                              .pulse = HapticPreset::Medium});
        case Offer::TooDear:
            ClickFeedback();
            return Float(noMoneyText, currency->parameter->icon);
    }
}

void IdleParameterDataUpgradeItem::Buy() {
    PurchaseFeedback();
    // Must come before NextLevelParameter, after which Price gives the cost of the following
    // level.
    Money(Money() - Price());
    NextLevelParameter();
    Quillo::QuillSDK::TrackCustomEvent("upgrade_" + Slug(), Quillo::AnalyticsProvider::DesignService);
}

// A video pays for the level in full, so no money is taken. One that was not watched changes
// nothing.
void IdleParameterDataUpgradeItem::BuyUpdradeRvEvent(bool isWatched) {
    if (!isWatched) return;
    PurchaseFeedback();
    NextLevelParameter();
}

void IdleParameterDataUpgradeItem::NextLevelParameter() {
    IdleParameterData& stat = *upgradeParameter;
    stat.Level(stat.Level() + 1);
    // The price moves along with the stat before the redraw, which shows the cost of the next
    // level.
    priceParameter->Level(stat.Level());
    stat.SetSave();
    RefreshInfoUI();
    // Tells listeners whether this level filled the row: with 5 pips, reaching level 5 gives true
    // and level 6 gives false. With progressCount 0 both sides are -1, so every level gives true.
    OnLevelUpHandler.Invoke(GetCurrentProgressCount() == progressCount - 1);
    // Passes the value of the level just left, from which the gain is counted.
    FloatGainSince(stat.GetValue(stat.Level() - 1));
}

void IdleParameterDataUpgradeItem::RefreshInfoUI() {
    // Taken once, so that the price and the colours of one redraw cannot disagree.
    const Offer offer = CurrentOffer();
    ShowStat();
    // Comes after ShowStat because it replaces the value's text, which a later write would cover
    // again.
    ShowInfinity();
    ShowPrice(offer);
    ShowColors(offer);
    ShowPips();
    OnRefreshHandler.Invoke();
}

void IdleParameterDataUpgradeItem::ShowInfinity() const {
    const CoreGameLogic& scene = *CoreGameLogic::coreIns;
    // A value exactly at the limit already shows the text for infinity.
    if (upgradeParameter->Value() >= scene.infinityValue) valueTextUI->text = scene.infinityText;
}

void IdleParameterDataUpgradeItem::ShowPrice(Offer offer) const {
    const bool hasIcon = offer != Offer::Maxed;
    priceIconIm->node().SetActive(hasIcon);
    priceIconIm->sprite = offer == Offer::ForVideo ? adsIcon : currency->parameter->icon;

    const Ref<UiRect> icon = priceIconIm->node().Get<UiRect>();
    const Ref<UiRect> label = priceTextUI->node().Get<UiRect>();
    // Moves the label left by half the room that the icon takes, which keeps the two centred
    // together: an icon 40 wide at x 10 gives -25. The result is set and not added, so repeated
    // redraws do not drift. Without an icon the label returns to 0.
    const float shift = hasIcon ? -(icon->Width() + icon->AnchoredPosition().x) / 2 : 0;
    label->AnchoredPosition({shift, label->AnchoredPosition().y});

    switch (offer) {
        case Offer::Maxed:
            priceTextUI->text = priceMaxText;
            break;
        case Offer::ForVideo:
            priceTextUI->text = priceLockText;
            break;
        // Affordable and TooDear both show the number; only the colours tell them apart.
        default:
            priceTextUI->text = Format(priceUnlockText, ConvertFormat::Number(Price(), priceParameter->round));
    }
}

// A maxed stat falls through to the last colour and so looks like an affordable one.
void IdleParameterDataUpgradeItem::ShowColors(Offer offer) const {
    const auto pick = [offer](Color tooDear, Color forVideo, Color otherwise) {
        if (offer == Offer::TooDear) return tooDear;
        return offer == Offer::ForVideo ? forVideo : otherwise;
    };
    Paint(bgIm, pick(lockBgCol, unlockBgAdsCol, unlockBgCol));
    Paint(detIm, pick(lockDetCol, unlockDetAdsCol, unlockDetCol));
    Paint(priceTextUI, pick(lockTextCol, unlockTextAdsCol, unlockTextCol));
}

void IdleParameterDataUpgradeItem::ShowPips() {
    // There is no panel when the item has no pips, or once the stat has reached its maximum.
    if (!upgradeProgressPanel) return;
    if (IsMaxLevel()) {
        // Clearing the member along with the panel lets later redraws stop at the check above.
        std::exchange(upgradeProgressPanel, nullptr)->Destroy();
    } else {
        upgradeProgressPanel->SetProgress(GetCurrentProgressCount());
    }
}

}  // namespace vf

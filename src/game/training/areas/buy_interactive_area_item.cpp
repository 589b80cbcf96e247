/*
 * Completes a coin deposit with a purchase. Entering the pad starts payment or, if the price is
 * already met, buys at once; Filled also leads to Buy. Initialize must supply the wallet and the
 * callback before the pad is used.
 */
#include "game/training/areas/buy_interactive_area_item.h"

#include "core/sound/sound.h"
#include "core/wallet/currency.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"

namespace vf {

VF_DESCRIBE(BuyInteractiveAreaItem) {
    VF_FIELDS(price, countCurrency, bannerGo, headerTextTm, headerText, buyAc, OnBuy);
    VF_OPERATIONS(Buy, BuyAction);
}

Currency* BuyInteractiveAreaItem::Wallet() const { return buyCurrency; }

void BuyInteractiveAreaItem::Initialize(Currency* currency, std::function<void()> onBuy) {
    buyCurrency = currency;
    StopPaying();
    headerTextTm->text = Format(headerText, "");
    // Writes the amount already paid back through the setter, so a partial deposit is kept, not
    // reset.
    CountCurrency(CountCurrency());
    progressGo->SetActive(true);
    IsActiveBanner(true);
    if (onBuy) OnBuyHandler = std::move(onBuy);
    Log("Buy Interactive Item INITIALIZED");
}

void BuyInteractiveAreaItem::Active() {
    if (IsBuy()) {
        Buy();
        return;
    }
    StartPaying();
    Log("Buy Interactive Item ACTIVE");
}

void BuyInteractiveAreaItem::Dective() {
    StopPaying();
    Log("Buy Interactive Item DEACTIVE");
}

void BuyInteractiveAreaItem::Buy() {
    // Buy can also be called from outside as an operation, so the price is checked here again.
    if (!IsBuy()) return;
    if (isFeedback) {
        Sound::Play(actionAs, buyAc);
        Haptics::Play(HapticPreset::Light);
    }
    OnBuy.Invoke();
    if (OnBuyHandler) OnBuyHandler();
}

}  // namespace vf

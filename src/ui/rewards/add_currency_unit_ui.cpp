/*
 * Takes a claim from the button press to the payment. A plain press goes straight to GetCurrency,
 * a video press first waits for its result, and the derived panels then use PayInto to close and
 * pay.
 */
#include "ui/rewards/add_currency_unit_ui.h"

#include "core/sound/button_feedback.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "services/adverts/rewarded_offer.h"

namespace vf {

VF_DESCRIBE(AddCurrencyUnitUI) {
    VF_FIELDS(addValue, XRv, onPreDeactive, OnEndAddValueEvent, onReset);
    VF_OPERATIONS(SetAddValue, ClickButton, ClickButtonEvent);
}

// Rewards are whole amounts: 12.9 becomes 12.
void AddCurrencyUnitUI::SetAddValue(double value) { addValue = ConvertFormat::Truncate(value); }

void AddCurrencyUnitUI::Active() {
    currencyTextUI->text = ToText(addValue);
    ClaimPanel::Active();
}

void AddCurrencyUnitUI::Deactive() {
    ClaimPanel::Deactive();
    onPreDeactive.Invoke();
}

void AddCurrencyUnitUI::ClickButton(bool isRv) {
    Log("ClickButton  ", isRv);
    if (isRv) {
        OfferRewardedVideo(*this, {.placement = nameAction,
                                   .onResult = [this](bool isWatched) { ClickButtonEvent(isWatched); },
                                   .onAccepted = [this] { HideButtons(); },
                                   .pulse = HapticPreset::Success});
    } else {
        ClickFeedback();
        // Hidden before paying, so a second press cannot claim again.
        HideButtons();
        GetCurrency(false);
    }
}

void AddCurrencyUnitUI::ClickButtonEvent(bool isWatched) {
    if (isWatched) {
        HideButtons();
        GetCurrency(true);
    } else {
        OfferVideoAgain();
        onReset.Invoke();
    }
}

void AddCurrencyUnitUI::PayInto(Currency& wallet, bool isMultiplied) {
    Deactive();
    // Set before the animation starts, so its end is not missed. The panel may be gone by then,
    // hence the Ref and the test.
    wallet.SetEndAddValueHandler([self = Ref<AddCurrencyUnitUI>(this)] {
        if (self) self->OnEndAddValueEvent.Invoke();
    });
    wallet.AddValueAnim(isMultiplied ? MultipliedValue() : addValue, currencyRt);
}

}  // namespace vf

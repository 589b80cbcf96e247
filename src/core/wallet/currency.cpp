/*
 * Keeps the stored amount, its label and its listeners in step, and pays out with routines that
 * move the coins frame by frame. A show books its amount in inFlight_, and each landing coin moves
 * a share from there into the store. Switching the wallet off or quitting stops the shows and pays
 * what is still booked.
 */
#include "core/wallet/currency.h"

#include "core/parameters/parameter.h"
#include "core/sound/sound.h"
#include "core/text/convert_format.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/data/describe.h"
#include "engine/system/haptics.h"

namespace vf {
namespace {

constexpr size_t kMostCoins = 8;
constexpr float kSpreadSeconds = 0.2f;
constexpr float kPauseSeconds = 0.5f;

// Coin 0 flies for 0.75 s and coin 7 for only 0.05 s. A ninth would get less than nothing, hence
// the limit of eight.
float FlightSeconds(size_t coin) { return 0.75f - 0.1f * static_cast<float>(coin); }

/// What the first `landed` of the coins bring together. Each brings whole coins, and the last what is left, so that
/// the wallet shows no fraction on the way and the shares add up to the amount exactly.
double CarriedBy(size_t landed, size_t coins, double amount) {
    if (landed >= coins) return amount;
    // An amount of 100 on eight coins stands at 12, 25, 37, 50, 62, 75, 87 and finally 100.
    return std::trunc(amount * static_cast<double>(landed) / static_cast<double>(coins));
}

}  // namespace

VF_DESCRIBE(Currency) {
    VF_FIELDS(parameter, spriteId, currency3DGo, go, currencyTextUi, OnChangeValue);
    VF_FIELDS(currencyUnit, pos0, pos1, pos2, moneyAs, moneyInAc, moneyOutAc, OnEndAddValueEvent);
    VF_FIELDS(rt, addCurrencyAnim, timeAddCurrencyAnimation);
    VF_OPERATIONS(Initialize, AddValue, SetValue, PlayAddCurrency, AddValueAnimOnly, EndAddValueAction);
    type.Operation<double>("Value", [](Self& self, double amount) { self.Value(amount); });
    type.Operation<double>("AddValueAnim", &Self::AddValueAnim);
    type.Operation<bool>("ActivePanel", [](Self& self, bool value) { self.ActivePanel(value); });
}

void Currency::Validate(const vf::Value& source) const {
    if (currencyUnit.size() > kMostCoins) source.Fail("a wallet has at most eight flying coins");
    if (pos1.size() != currencyUnit.size()) source.Fail("pos1 needs one place for each coin of currencyUnit");
}

double Currency::Value() const { return std::max(0.0, parameter->GetSave()); }

// Stores first, because Initialize reads the amount back for the label. Listeners come last and
// find both up to date.
void Currency::Value(double amount) {
    parameter->SetSave(amount <= 0 ? 0 : amount);
    Initialize();
    OnChangeValue.Invoke();
}

void Currency::Initialize() { currencyTextUi->text = ConvertFormat::Number(Value()); }

void Currency::AddValue(double amount) { SetValue(Value() + amount); }

void Currency::SetValue(double amount) {
    Value(amount);
    PlayAddCurrency();
}

void Currency::PlayAddCurrency() {
    if (rt && !punch_.IsRunning()) punch_ = StartRoutine(Punch());
}

Routine Currency::Punch() {
    for (float elapsed = 0; elapsed <= timeAddCurrencyAnimation;) {
        elapsed += Time::Delta();
        addCurrencyAnim.Apply(*rt, elapsed / timeAddCurrencyAnimation);
        co_await NextFrame{};
    }
}

// pos0 itself is moved and stays there, so a later show without `from` starts at the same place.
void Currency::AddValueAnim(double amount, const UiRect* from) {
    if (pos0 && from) pos0->Position(from->node().Position());
    AddValueAnim(amount);
}

void Currency::AddValueAnim(double amount) {
    // Without coins, or while switched off, the money arrives at once and the end is still
    // announced, so a waiting handler runs either way.
    if (IsOn() && !currencyUnit.empty()) {
        StartRoutine(Show(amount));
    } else {
        AddValue(amount);
        EndAddValueAction();
    }
}

void Currency::EndAddValueAction() {
    OnEndAddValueEvent.Invoke();
    // Taken out before the call, so that a handler which sets a new one does not lose it.
    if (const auto handler = std::exchange(onEndAddValueHandler_, {})) handler();
}

Routine Currency::Show(double amount) {
    ++runningShows_;
    // Booked before the first wait, so that a show cut short at any point still owes its whole
    // rest.
    inFlight_ += amount;
    Haptics::Play(HapticPreset::Heavy);
    Sound::Play(moneyAs, moneyInAc);
    co_await SpreadCoins();
    co_await Seconds{kPauseSeconds};
    Sound::Play(moneyAs, moneyOutAc);
    co_await FlyCoinsHome(amount);
    // Overlapping shows share the same coins, so only the last to finish hides them.
    if (--runningShows_ == 0) HideCoins();
    EndAddValueAction();
}

Routine Currency::SpreadCoins() {
    for (const Ref<UiRect>& coin : currencyUnit) {
        coin->Size(pos0->Size());
        coin->node().SetActive(true);
    }
    for (float elapsed = 0; elapsed < kSpreadSeconds;) {
        elapsed += Time::Delta();
        for (size_t coin = 0; coin < currencyUnit.size(); ++coin) {
            currencyUnit[coin]->Position(Lerp(pos0->Position(), pos1[coin]->Position(), elapsed / kSpreadSeconds));
        }
        co_await NextFrame{};
    }
}

Routine Currency::FlyCoinsHome(double amount) {
    const size_t coins = currencyUnit.size();
    double credited = 0;
    float elapsed = 0;
    // The last coin is the quickest. One lands per frame, so on slow frames they queue up at the wallet.
    for (size_t flying = coins; flying > 0;) {
        elapsed += Time::Delta();
        for (size_t coin = 0; coin < flying; ++coin) PlaceFlyingCoin(coin, elapsed);
        if (elapsed >= FlightSeconds(flying - 1)) {
            currencyUnit[--flying]->node().SetActive(false);
            // The share is the new running total less what has been paid: with 100 on eight coins
            // the second landing pays 25 - 12 = 13.
            credited += Credit(CarriedBy(coins - flying, coins, amount) - credited);
        }
        co_await NextFrame{};
    }
}

void Currency::PlaceFlyingCoin(size_t coin, float seconds) const {
    const float progress = seconds / FlightSeconds(coin);
    currencyUnit[coin]->Size(Lerp(pos0->Size(), pos2->Size(), progress));
    currencyUnit[coin]->Position(Lerp(pos1[coin]->Position(), pos2->Position(), progress));
}

double Currency::Credit(double share) {
    Haptics::Play(HapticPreset::Light);
    // Leaves inFlight_ before it is stored. Otherwise a listener that switches the wallet off
    // during AddValue would have this share paid twice.
    inFlight_ -= share;
    AddValue(share);
    return share;
}

void Currency::HideCoins() const {
    for (const Ref<UiRect>& coin : currencyUnit) coin->node().SetActive(false);
}

bool Currency::SettleShows() {
    // Clearing the count first makes a repeated call return false, so quitting and then switching
    // off pays once.
    if (std::exchange(runningShows_, 0) == 0) return false;
    StopAllRoutines();
    HideCoins();
    const double total = Value() + std::exchange(inFlight_, 0);
    // When the scene ends, the wallet's listeners have lost half of what they rely on.
    if (node().IsDoomed()) {
        parameter->SetSave(total);
    } else {
        Value(total);
    }
    return true;
}

// However many shows were running, the end is announced once.
void Currency::SwitchedOff() {
    // A panel that was only hidden must not leave whoever waits for the coins waiting for ever.
    if (SettleShows() && !node().IsDoomed()) EndAddValueAction();
}

}  // namespace vf

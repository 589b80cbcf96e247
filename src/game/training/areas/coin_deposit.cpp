/*
 * Moves currency from a wallet into a stored deposit as a stream of flying coins. StartPaying
 * starts the Pay routine, which each frame may launch a coin, lands the oldest one if it is due
 * and moves the rest. Money is in the wallet, in coins_ or in the stored amount: LaunchCoin and
 * LandFirstCoin pass it along, and SettleCoins credits whatever is still in the air when the
 * component goes off. Once nothing flies and nothing more can be paid, Pay calls Filled if the
 * price is met.
 */
#include "game/training/areas/coin_deposit.h"

#include "combat/spawning.h"
#include "core/save/save_system.h"
#include "core/sound/sound_ui_pattern.h"
#include "core/text/convert_format.h"
#include "core/wallet/currency.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/canvas/label.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/system/haptics.h"
#include "game/training/areas/interactive_area.h"
#include "game/training/areas/visitor.h"
#include "game/training/pickups/coin_flight.h"
#include "services/remote/remote_config_values.h"

namespace vf {

VF_DESCRIBE(CoinDeposit) {
    VF_FIELDS(isRemoteConfig, remoteId, interactiveArea, isFeedback, actionAs);
    VF_FIELDS(progressTextTm, progressText, progressGo, progresT, progressSizeRange, progressPositionRange);
    VF_FIELDS(endPositionT, timeCreateCoinUnit, timeGetCoinAnim, timeExchange, amountExchangeRange, offsetMoveCurve,
              OnGetCurrencyUnit);
    VF_OPERATIONS(Active, Dective, GetSave, SetSave);
}

void CoinDeposit::Validate(const Value& source) const {
    // Both are divisors: timeGetCoinAnim in FlyCoins, timeExchange in AmountPerCoin.
    if (timeGetCoinAnim <= 0 || timeExchange <= 0) source.Fail("timeGetCoinAnim and timeExchange must be above 0");
    // std::clamp in AmountPerCoin needs min <= max, and a minimum of 1 keeps a small wallet from
    // sending coins worth 0.
    if (amountExchangeRange.min < 1 || amountExchangeRange.max < amountExchangeRange.min) {
        source.Fail("amountExchangeRange must start at 1 or more, and rise");
    }
}

void CoinDeposit::GetSave() {
    // A damaged save must not leave a debt that swallows the whole wallet, nor more than any price can be.
    constexpr double kHighestPrice = std::numeric_limits<int>::max();
    Deposit().value = std::clamp(SaveSystem::ins->GetOrAddNumber(Deposit().id, 0), 0.0, kHighestPrice);
}

void CoinDeposit::SetSave() { SaveSystem::ins->StoreNumber(Deposit().id, Deposit().value); }

int CoinDeposit::Price() const {
    if (!isRemoteConfig) return LocalPrice();
    return ConvertFormat::Truncate(Quillo::RemoteConfigValues::GetNumberValueModelValue(remoteId));
}

double CoinDeposit::NeedCountCurrency() { return std::max(0.0, Price() - Paid()); }

// A price of 0 counts as fully paid, which also avoids a division by zero.
float CoinDeposit::Progress() { return Price() > 0 ? static_cast<float>(Paid() / Price()) : 1; }

// Reads the store again on each call, so an amount changed in memory without SetSave is lost at
// the next read.
double CoinDeposit::Paid() {
    GetSave();
    return Deposit().value;
}

void CoinDeposit::Paid(double amount) {
    Deposit().value = amount;
    // Has to come before ShowProgress, which reads the amount back through GetSave.
    SetSave();
    // When the scene ends, the wallet may go first.
    if (Wallet()) ShowProgress();
}

void CoinDeposit::ShowProgress() {
    progressTextTm->text =
        Format(progressText, ConvertFormat::Number(Paid()), ConvertFormat::Number(Price()), Wallet()->spriteId);
    const Vec3 scale = progresT->LocalScale();
    const Vec3 position = progresT->LocalPosition();
    progresT->LocalScale({progressSizeRange.GetValue(Progress()), scale.y, scale.z});
    progresT->LocalPosition({progressPositionRange.GetValue(Progress()), position.y, position.z});
}

void CoinDeposit::StartPaying() {
    isFighterInside_ = Wallet() != nullptr;
    // Coming back while coins still fly only sets the flag; the running routine goes on launching,
    // with the coin size it began with.
    if (isFighterInside_ && !payment_.IsRunning()) payment_ = StartRoutine(Pay());
}

Routine CoinDeposit::Pay() {
    const double perCoin = AmountPerCoin();
    float untilNextCoin = 0;
    while (!coins_.empty() || AmountPayable() > 0) {
        // The coins in the air share this start, so their paths shift with the player. Without a
        // player the last position stays.
        if (const Node* fighter = VisitorCentre()) startPosition_ = fighter->Position();
        if (untilNextCoin <= 0) {
            // Adding to the remainder, rather than replacing it, makes up for a late frame: from
            // -0.02 a wait of 0.1 becomes 0.08.
            untilNextCoin += timeCreateCoinUnit;
            if (const double payable = AmountPayable(); payable > 0) LaunchCoin(std::min(perCoin, payable));
        } else {
            untilNextCoin -= Time::Delta();
        }
        FlyCoins();
        co_await NextFrame{};
    }
    // Also reached without a launch when the price was met on entry, for example by coins that
    // SettleCoins credited.
    if (IsPaidUp()) Filled();
}

double CoinDeposit::AmountPerCoin() const {
    // A wallet of 1000, 0.1 s between coins and 2 s in all give 50 a coin; a range of 1 to 20
    // would cut that to 20.
    const int evenShare = ConvertFormat::Truncate(Wallet()->Value() * timeCreateCoinUnit / timeExchange);
    return std::clamp(evenShare, amountExchangeRange.min, amountExchangeRange.max);
}

double CoinDeposit::AmountInFlight() const {
    double sum = 0;
    for (const Unit& coin : coins_) sum += coin.amount;
    return sum;
}

double CoinDeposit::AmountPayable() {
    // Coins in the air are already promised: at a price of 100 with 30 paid and 20 flying, at most
    // 50 more may leave. The flag is tested first because it is only set when there is a wallet.
    return isFighterInside_ ? std::min(NeedCountCurrency() - AmountInFlight(), Wallet()->Value()) : 0;
}

void CoinDeposit::LaunchCoin(double amount) {
    coins_.push_back(CreateUnit(startPosition_, tumble_.OnSphere(), amount));
    Wallet()->AddValue(-amount);
    if (isFeedback) {
        SoundUIPattern::Play(Wallet()->moneyInAc);
        Haptics::Play(HapticPreset::Light);
    }
}

CoinDeposit::Unit CoinDeposit::CreateUnit(Vec3 position, Vec3 direction, double amount) const {
    Node* coin = Instantiate(Wallet()->currency3DGo, position, LookRotation(direction), SpawnParent());
    if (Collider* collider = CoinCollider(*coin)) collider->SetEnabled(false);
    return {.go = coin, .amount = amount};
}

void CoinDeposit::FlyCoins() {
    // Tests the time reached on the frame before, and lands at most one coin per frame.
    if (!coins_.empty() && coins_.front().time > timeGetCoinAnim) LandFirstCoin();
    for (Unit& coin : coins_) {
        coin.time += Time::Delta();
        coin.go->Position(
            CoinFlightPoint(startPosition_, endPositionT->Position(), offsetMoveCurve, coin.time / timeGetCoinAnim));
    }
}

void CoinDeposit::LandFirstCoin() {
    const Unit coin = coins_.front();
    // Off the list before the amount is paid, so a coin never counts as flying and paid at once.
    coins_.erase(coins_.begin());
    coin.go->Destroy();
    Paid(Paid() + coin.amount);
    OnGetCurrencyUnit.Invoke();
}

void CoinDeposit::SettleCoins() {
    StopPaying();
    // SwitchedOff and Quitting both lead here; the second call finds no coins, so nothing is
    // credited twice.
    if (coins_.empty()) return;
    const double amount = AmountInFlight();
    for (const Unit& coin : std::exchange(coins_, {})) {
        // The node may be gone already; its amount counts all the same.
        if (coin.go) coin.go->Destroy();
    }
    Paid(Paid() + amount);
}

}  // namespace vf

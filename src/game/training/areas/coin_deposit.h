#pragma once

#include "core/save/save_data.h"
#include "core/studio/ranges.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace vf {

class AudioSource;
class Currency;
class InteractiveArea;
class Label;

/// What the pay-in area and the exchanger share: while the fighter stands there, coins fly from it to the target
/// until a price is met. A coin leaves the wallet as it sets off and counts as paid when it lands; those still in the
/// air when the level or the game ends count at once. The amount paid is stored.
class CoinDeposit : public Component {
    VF_TYPE(CoinDeposit, Component)
public:
    /// A coin on its way.
    struct Unit {
        Ref<Node> go;
        float time = 0;  ///< Game seconds in the air.
        double amount = 0;
    };

    bool isRemoteConfig = false;  ///< The price is the remote number `remoteId`; a missing one makes it free.
    std::string remoteId;
    Ref<InteractiveArea> interactiveArea;
    bool isFeedback = false;
    Ref<AudioSource> actionAs;

    Ref<Label> progressTextTm;
    std::string progressText;  ///< {0} is the amount paid, {1} the price and {2} the currency's sprite index.
    Ref<Node> progressGo;
    Ref<Node> progresT;                        ///< The bar.
    Vantor::FloatRange progressSizeRange;      ///< Its x scale when empty and when full.
    Vantor::FloatRange progressPositionRange;  ///< Its x position, likewise.

    Ref<Node> endPositionT;                      ///< Where the coins land.
    float timeCreateCoinUnit = 0.1f;             ///< Game seconds from one coin to the next.
    float timeGetCoinAnim = 0.4f;                ///< Game seconds that a coin flies.
    float timeExchange = 2;                      ///< Game seconds in which the whole wallet would be paid in.
    Vantor::IntRange amountExchangeRange{1, 1};  ///< What one coin may carry.
    Curve offsetMoveCurve;                       ///< Metres above the straight line, by the fraction flown.
    Event<> OnGetCurrencyUnit;                   ///< A coin has landed.

    /// The fighter enters.
    virtual void Active() = 0;
    /// The fighter leaves. The coins in the air still land.
    virtual void Dective() = 0;
    virtual void GetSave();
    virtual void SetSave();

    int Price() const;
    double NeedCountCurrency();
    /// The fraction of the price that is paid.
    float Progress();
    Unit CreateUnit(Vec3 position, Vec3 direction, double amount) const;

protected:
    virtual Currency* Wallet() const = 0;
    virtual int LocalPrice() const = 0;
    virtual SaveParameterData& Deposit() = 0;
    /// The last coin has landed and the price is met.
    virtual void Filled() = 0;

    double Paid();
    /// Stores the amount and shows it.
    void Paid(double amount);
    bool IsPaidUp() { return Paid() >= Price(); }
    void StartPaying();
    void StopPaying() { isFighterInside_ = false; }

    void SwitchedOff() override { SettleCoins(); }
    void Quitting() override { SettleCoins(); }

private:
    void Validate(const Value& source) const override;
    Routine Pay();
    double AmountPerCoin() const;
    double AmountInFlight() const;
    /// What the fighter could still be asked for; 0 once it has left.
    double AmountPayable();
    void LaunchCoin(double amount);
    void FlyCoins();
    void LandFirstCoin();
    void SettleCoins();
    void ShowProgress();

    bool isFighterInside_ = false;
    RoutineHandle payment_;
    std::vector<Unit> coins_;  ///< The oldest first.
    Vec3 startPosition_;
    Random tumble_;
};

}  // namespace vf

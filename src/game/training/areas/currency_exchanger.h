#pragma once

#include "game/training/areas/coin_deposit.h"

namespace vf {

class AudioClip;
class Currency3DUnit;

/// A machine that takes a set amount of one currency and puts out a pickup of gems. It takes nothing more until the
/// fighter has collected that. It initialises itself with its level, so an output left waiting is there again.
class CurrencyExchanger : public CoinDeposit {
    VF_TYPE(CurrencyExchanger, CoinDeposit)
public:
    int countCurrencyInExchange = 0;     ///< The price of one output.
    int countCurencyOutExchange = 0;     ///< The gems that it is worth.
    Ref<Currency> currencyIn;            ///< The training shards unless set.
    Ref<Currency> currencyOut;           ///< Lends the output its icon and sound; the training gems unless set.
    SaveParameterData countCurrencyIn;   ///< The amount deposited. Data gives its id.
    SaveParameterData exchangeComplete;  ///< 1 while an output waits. Data gives its id.
    Ref<AudioClip> exchangeAc;
    Event<> OnExcnhange;                    ///< The deposit is complete. Bind it to ExchangeAction.
    std::string takeCurrecyOutText;         ///< Shown while an output waits; {0} is its sprite index.
    Ref<Currency3DUnit> currencyOut3DUnit;  ///< Template of the output.
    Ref<Node> currencyOutPositionT;
    Ref<Currency3DUnit> currentOutCU;  ///< The output that waits.

    /// `onCollected` runs whenever an output has been collected; an empty one keeps the one given before.
    void Initialize(Currency* deposited, Currency* produced, std::function<void()> onCollected);
    void Active() override;
    void Dective() override;
    void Exchange();
    /// Turns the deposit into an output.
    void ExchangeAction();
    void GetSave() override;
    void SetSave() override;

    int CountCurrencyInExchange() const { return Price(); }
    double CountCurrencyIn() { return Paid(); }
    void CountCurrencyIn(double amount) { Paid(amount); }
    bool IsExhange() { return IsPaidUp(); }
    /// An output waits.
    bool IsExchangeComplete() const { return exchangeComplete.value >= 1; }
    void IsExchangeComplete(bool isWaiting);

private:
    void Started() override;
    void SwitchedOff() override;
    Currency* Wallet() const override;
    int LocalPrice() const override { return countCurrencyInExchange; }
    SaveParameterData& Deposit() override { return countCurrencyIn; }
    void Filled() override { Exchange(); }

    void PutOut();
    void OutputCollected();

    std::function<void()> OnGetEcxhangeCurrencyHandler;
};

}  // namespace vf

#pragma once

#include "game/training/areas/coin_deposit.h"

namespace vf {

class AudioClip;

/// A pad on which the fighter pays for something, coin by coin. It stays paid, and buys again at every entry,
/// until whoever sells starts it over.
class BuyInteractiveAreaItem : public CoinDeposit {
    VF_TYPE(BuyInteractiveAreaItem, CoinDeposit)
public:
    int price = 0;
    Ref<Currency> buyCurrency;        ///< Given by Initialize.
    SaveParameterData countCurrency;  ///< The amount paid. Data gives its id.
    Ref<Node> bannerGo;
    Ref<Label> headerTextTm;
    std::string headerText;
    Ref<AudioClip> buyAc;
    Event<> OnBuy;

    /// An empty `onBuy` keeps the one given before.
    void Initialize(Currency* currency, std::function<void()> onBuy);
    void Active() override;
    void Dective() override;
    /// Does nothing until the price is met.
    void Buy();
    /// Starts over.
    void BuyAction() { CountCurrency(0); }

    double CountCurrency() { return Paid(); }
    void CountCurrency(double amount) { Paid(amount); }
    bool IsBuy() { return IsPaidUp(); }
    bool IsActiveBanner() const { return bannerGo->IsActiveSelf(); }
    void IsActiveBanner(bool isShown) { bannerGo->SetActive(isShown); }

private:
    Currency* Wallet() const override;
    int LocalPrice() const override { return price; }
    SaveParameterData& Deposit() override { return countCurrency; }
    void Filled() override { Buy(); }

    std::function<void()> OnBuyHandler;
};

}  // namespace vf

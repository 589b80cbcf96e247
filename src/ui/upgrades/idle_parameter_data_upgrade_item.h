#pragma once

#include "ui/upgrades/stat_display.h"

namespace vf {

class Currency;
class UpgradeItemProgress;

/// The row that sells the next level of one stat: for money, or for a rewarded video when the money falls short.
class IdleParameterDataUpgradeItem : public StatDisplay {
    VF_TYPE(IdleParameterDataUpgradeItem, StatDisplay)
public:
    Ref<IdleParameterData> priceParameter;  ///< Its value at a level is the price of the next.
    Ref<Currency> currency;
    int progressCount = 0;            ///< Levels in a group of pips; 0 for no pips.
    std::string buyUpgradeEventName;  ///< Placement of the video; {0} is the stat's name as a slug.

    Ref<Label> priceTextUI;
    Ref<Image> priceIconIm;  ///< A child of the price label, which moves aside to keep the two centred.
    Ref<Texture> adsIcon;
    std::string priceUnlockText;  ///< {0} is the price.
    std::string priceLockText;    ///< While the level is offered for a video.
    std::string priceMaxText;
    std::string noMoneyText;

    // The button's colours: too dear, affordable or maxed out, and offered for a video.
    Ref<Image> bgIm, detIm;
    Color lockBgCol, unlockBgCol, unlockBgAdsCol;
    Color lockDetCol, unlockDetCol, unlockDetAdsCol;
    Color lockTextCol, unlockTextCol, unlockTextAdsCol;

    Ref<Node> upgradeProgressParent;
    Ref<UpgradeItemProgress> uprgedeProgressOrigin;
    Ref<UpgradeItemProgress> upgradeProgressPanel;

    Event<> OnRefreshHandler;
    Event<bool> OnLevelUpHandler;  ///< True when the new level completes a group of pips.

    virtual double Money() const;
    virtual void Money(double amount);
    virtual void Initialize();
    virtual void Initialize(IdleParameterData* stat, IdleParameterData* prices, Currency* wallet, int pipCount,
                            const std::string& gainText);
    /// Grants one level, paid for or not.
    virtual void NextLevelParameter();

    void ClickBuyUpgrade();
    void BuyUpdradeRvEvent(bool isWatched);
    void RefreshInfoUI();
    /// Stops following the wallet.
    void Destroy();

    double Price() const;
    bool IsBuy() const { return Money() >= Price(); }
    bool IsMaxLevel() const;
    /// The stat level from which a video can stand in for the price.
    static int levelActiveAds();
    /// The index of the last lit pip; -1 without pips.
    int GetCurrentProgressCount() const;

private:
    enum class Offer { Maxed, Affordable, ForVideo, TooDear };

    Offer CurrentOffer() const;
    std::string Slug() const;
    void Buy();
    void ShowNewTables();
    void CreatePips();
    void ShowInfinity() const;
    void ShowPrice(Offer offer) const;
    void ShowColors(Offer offer) const;
    void ShowPips();
};

}  // namespace vf

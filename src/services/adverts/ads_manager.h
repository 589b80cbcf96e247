#pragma once

#include "engine/scene/component.h"

namespace vf {

class AdsAFK;

/// The game's one entry to adverts; each game scene has one. It locks the input while an advert runs, reports every
/// step to analytics, and calls the asker back once when the advert is over.
class AdsManager : public Component {
    VF_TYPE(AdsManager, Component)
public:
    static inline Ref<AdsManager> ins;

    // Remote numbers that override the cooldowns in this scene; empty for the usual ones.
    std::string remoteId_cooldown_period_after_RVs;
    std::string remoteId_cooldown_period_between_INTs;
    Ref<AdsAFK> adsAFK;
    Ref<Node> lockPanelGo;       ///< Covers the screen while an advert runs.
    bool isInterstitial = true;  ///< When off, the scene shows rewarded videos only.

    bool IsActive() const { return isActive_; }
    /// Ends interstitials and the banner. Rewarded videos remain.
    void DeactiveAds();
    /// An advert is running.
    bool IsActiveLock() const { return isActiveLock_; }
    void IsActiveLock(bool isLocked);

    bool IsReadyInterstitial() const;
    bool IsCanShowInterstital() const;
    /// Game seconds until an interstitial may show. Writing it takes effect in the same frame.
    double ShowInterstitalTimer() const;
    void ShowInterstitalTimer(double seconds);
    double Cooldown_period_between_INTs() const;
    double Cooldown_period_after_RVs() const;

    /// `action` runs when the advert closes or fails, but not at all when none is ready.
    void ShowInterstitial(const std::string& nameEvent, std::function<void()> action);
    /// Shows an interstitial if one is ready and due, and runs `action` after it, or else at once.
    void ShowInterstitialIfDue(const std::string& nameEvent, std::function<void()> action);
    void CloseInterstitialAction();

    bool IsReadyRewarded() const;
    /// `action` learns whether the reward was earned, but does not run when no video is ready.
    /// Buttons go through OfferRewardedVideo.
    void ShowRewarded(const std::string& nameEvent, std::function<void(bool)> action);
    void CloseRewardedAction();

    void ShowBanner();
    void HideBanner();
    static bool IsBannerActive();
    /// In canvas units, whether or not the banner is shown.
    static float BannerHeight();

private:
    void Created() override { ins = this; }
    void Started() override { isActive_ = true; }
    /// An advert callback that runs `step`, unless the scene has gone meanwhile, and then sends `event`, if any.
    std::function<void()> Reporting(std::string event, std::function<void()> step);

    bool isActive_ = false;
    bool isActiveLock_ = false;
    bool isRevarderEvent_ = false;
    std::function<void()> onEndInterstitial_;
    std::function<void(bool)> onEndRewarded_;
};

}  // namespace vf

#pragma once

#include "services/adverts/advertisement_manager.h"
#include "services/outside/mediation_service.h"
#include "services/outside/pre_bid_service.h"

namespace vf::Quillo {

/// Where every request for an interstitial, a rewarded video or the banner ends. It keeps adverts loaded with the
/// mediation service, counts and reports them, and restarts the pacing timer after each.
class MediationManager : public AdvertisementManager {
    VF_TYPE(MediationManager, AdvertisementManager)
private:
    /// One kind of full-screen advert, and how its loading stands.
    struct Unit {
        AdKind kind;
        const char* logName;
        const char* loadingLine;
        std::string id;
        int retryAttempt = 0;  ///< Load failures in a row.
    };

    void Started() override;
    void RegisterInHub();

    void SetUpInterstitials();
    void SetUpRewardedVideos();
    void SetUpBanner();
    /// The notifications that both full-screen kinds treat alike.
    AdListener CommonListener(Unit& unit);
    /// Lets the pre-bid service bid for a unit's first advert, then goes on.
    void Bid(const std::string& unitId, const std::string& slot, BidSize size, std::function<void()> then);
    void LoadFirst(const Unit& unit, const std::string& slot, BidSize size);
    void Load(const Unit& unit);
    void LoadFailed(Unit& unit, const AdError& error);
    Routine LoadAfter(const Unit* unit, int seconds);

    void ShowInterstitial(const AdCallbacks& callbacks);
    void ShowRewardedAd(const AdCallbacks& callbacks, const std::string& videoName);
    void SetBannerShown(bool isShown);
    void BeginShowing(const AdCallbacks& callbacks);
    void EndShowing(std::function<void()> AdCallbacks::*ending);
    void InterstitialHidden(const AdInfo& advert);
    void RewardedHidden(const AdInfo& advert);
    void RewardReceived();

    /// Wraps a callback for an outside service, which may answer after this component has gone.
    template <class Callback>
    auto WhileAlive(Callback callback);

    Unit interstitial_{AdKind::Interstitial, "Interstitial", "Loading Interstitial"};
    Unit rewarded_{AdKind::Rewarded, "Rewarded ad", "Loading rewarded ad"};
    std::string bannerAdUnitId_;
    std::string lastRewardedVideoName_;
    AdInfo onStartAdInfo_;  ///< The advert of either kind that was loaded last.
    std::vector<AdCallbacks> onScreen_;
    std::function<void()> pendingReward_;
};

}  // namespace vf::Quillo

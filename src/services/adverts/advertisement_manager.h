#pragma once

#include "engine/scene/component.h"
#include "services/adverts/ads_level_info_model.h"

namespace vf::Quillo {

/// What the asker of a full-screen advert wants to hear. Any of them may be empty.
struct AdCallbacks {
    std::function<void()> start;   ///< Just before the advert shows.
    std::function<void()> finish;  ///< It was closed.
    std::function<void()> failed;  ///< It could not be shown; `finish` does not follow.
    std::function<void()> reward;  ///< A rewarded video was watched to its end.
};

struct AudioAdCallbacks {
    std::function<void()> started, skipped, stopped, failed, finished;
};

/// The advert hub of the services layer: it paces interstitials and passes requests on to whichever implementation
/// has registered itself. The implementations derive from it; the game goes through AdsManager.
class AdvertisementManager : public Component {
    VF_TYPE(AdvertisementManager, Component)
public:
    /// What all advert components of a world share.
    struct SharedState {
        Event<const AdCallbacks&> OnShowInterstitialEventHandler;
        Event<const AdCallbacks&, const std::string&> OnShowRewardedVideoEventHandler;
        Event<bool, const AudioAdCallbacks&> OnPlayAudioRewardedAd;
        Event<bool, const AudioAdCallbacks&> OnPlayAudioInterstitialdAd;
        Event<> OnShowBannerEventHandler;
        Event<> OnHideBannerEventHandler;
        AdsLevelInfoModel adsLevelInfoModel;
        double AFKGraseTime = 0;  ///< Real seconds before the idle countdown starts.
    };
    static SharedState& Shared();

    /// Seconds without interstitials at the start of this run; a first run has its own value.
    static double GraseTime();
    /// Game seconds until an interstitial may show.
    static double InterstitialTimer();
    /// IsCanShowInterstital follows at the next tick.
    static void SetInterstitialTimer(double time);
    /// One tick of the pacing timer.
    static void CalculateInterstitialTimer();
    static bool IsCanShowInterstital();

    static bool IsInterstitialdAdReady();
    static bool IsRewardedAdReady();
    static bool IsBannerActive();

    // With no implementation registered these do nothing, and no callback runs.
    static void ShowInterstitial(const AdCallbacks& callbacks);
    static void ShowRewardedAd(const AdCallbacks& callbacks, const std::string& videoName);
    static void ShowBanner();
    static void HideBanner();

    /// 64 random digits.
    static std::string GenerateUserID();

protected:
    static void SetIsBannerActive(bool isActive);

    void Created() override;
    void FrameStep() override;
};

}  // namespace vf::Quillo

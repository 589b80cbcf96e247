#pragma once

#include <optional>

#include "engine/data/asset.h"
#include "services/remote/value_models.h"

namespace vf {
class Texture;
}

namespace vf::Quillo {

/// The publisher's switches, keys and defaults, shared by the whole services layer.
class QuillSDKSettings : public Asset {
    VF_TYPE(QuillSDKSettings, Asset)
public:
    static constexpr const char* SETTING_RESOURCES_PATH = "QuillSDK/Settings";

    bool AnalyticsService = false;  ///< Also the switch of remote values.
    double int_sessions_grace = 0;
    double cooldown_between_INTs = 0;
    double cooldown_after_RVs = 0;
    bool show_int_if_fail = false;
    bool int_in_stage = false;
    std::optional<CustomRemoteConfigModel> customRemoteConfig;
    bool isIntGraceLevel = false;
    double int_ftue_grace_level = 0;
    bool isIntGraceTime = false;  ///< When off, interstitials are not paced at all.
    double int_ftue_grace_time = 0;
    bool isCloudMesasgingEnabled = false;
    std::string testFlagKey;  ///< The remote key that marks a player as part of an A/B test.

    bool DesignAnalyticsService = false;
    bool SocialService = false;

    bool AttributionService = false;        ///< Advert revenue is reported for attribution.
    std::string attributionTestEventToken;  ///< When empty, no A/B report is sent.
    bool AttributionLevelEvents = false;    ///< Sessions are counted.

    bool MediationService = false;
    std::string mediationSdkKey;
    std::string interstitialAdUnit, rewardedAdUnit, bannerAdUnit;

    bool PreBidService = false;
    std::string preBidAppId;
    std::string preBidRewardedSlot, preBidInterstitialSlot, preBidBannerSlot;

    bool AudioAdService = false;

    bool StudioLogo = false;  ///< The intro shows `studioLogoSprite`.
    Ref<Texture> studioLogoSprite;

    static QuillSDKSettings& Load();

private:
    using Asset::Load;
};

}  // namespace vf::Quillo

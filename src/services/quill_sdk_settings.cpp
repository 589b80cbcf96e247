/*
 * Describes the publisher's settings field by field and looks the asset up in the current world by
 * a fixed path.
 */
#include "services/quill_sdk_settings.h"

#include "engine/data/describe.h"
#include "engine/render/texture.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/world.h"

namespace vf::Quillo {

VF_DESCRIBE(QuillSDKSettings) {
    // The entries are the member identifiers themselves, so the spelling has to match the header
    // exactly, as in isCloudMesasgingEnabled. Renaming a member means changing it in both places.
    VF_FIELDS(AnalyticsService, int_sessions_grace, cooldown_between_INTs, cooldown_after_RVs, show_int_if_fail,
              int_in_stage, customRemoteConfig, isIntGraceLevel, int_ftue_grace_level, isIntGraceTime,
              int_ftue_grace_time, isCloudMesasgingEnabled, testFlagKey);
    VF_FIELDS(DesignAnalyticsService, SocialService, AttributionService, attributionTestEventToken,
              AttributionLevelEvents);
    VF_FIELDS(MediationService, mediationSdkKey, interstitialAdUnit, rewardedAdUnit, bannerAdUnit, PreBidService,
              preBidAppId, preBidRewardedSlot, preBidInterstitialSlot, preBidBannerSlot, AudioAdService);
    VF_FIELDS(StudioLogo, studioLogoSprite);
}

QuillSDKSettings& QuillSDKSettings::Load() {
    return World::Current().Assets().Require<QuillSDKSettings>(SETTING_RESOURCES_PATH);
}

}  // namespace vf::Quillo

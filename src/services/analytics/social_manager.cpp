/*
 * Reports the launch at once if the social service is already initialized, and otherwise passes
 * `ReportLaunch` along to run as the callback of the initialization.
 */
#include "services/analytics/social_manager.h"

#include "engine/data/describe.h"
#include "services/outside_services.h"
#include "services/quill_sdk_settings.h"

namespace vf::Quillo {
namespace {

void ReportLaunch() {
    SocialService& social = *Outside().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        Log("Failed to initialize the social service");
    }
}

}  // namespace

VF_DESCRIBE(SocialManager) {}

void SocialManager::Created() {
    if (!QuillSDKSettings::Load().SocialService) return SetEnabled(false);
    SocialService& social = *Outside().social;
    if (social.IsInitialized()) return ReportLaunch();
    // When the game is shown again the time scale becomes 1, whatever it was before.
    social.Initialize(ReportLaunch, [](bool isGameShown) { Time::Scale(isGameShown ? 1 : 0); });
}

}  // namespace vf::Quillo

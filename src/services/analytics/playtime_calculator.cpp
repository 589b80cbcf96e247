/*
 * Restores the session number from the preferences at start, then adds each frame's time to the
 * play time shared through `QuillSDK` while the focus flag is set.
 */
#include "services/analytics/playtime_calculator.h"

#include "engine/data/describe.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "services/analytics/quill_sdk.h"
#include "services/quill_sdk_settings.h"

namespace vf::Quillo {

VF_DESCRIBE(PlaytimeCalculator) {}

void PlaytimeCalculator::Started() {
    constexpr const char* kKey = "sessionNumber";
    constexpr float kMostSessions = 1e9f;  // Keeps a damaged entry within an int.
    auto& preferences = world().Get<Preferences>();
    sessionNumber = static_cast<int>(Clamp(preferences.GetFloat(kKey), 0, kMostSessions));
    // With level events off, the stored number is read but not advanced: 4 stays 4, where
    // otherwise it becomes 5.
    if (!QuillSDKSettings::Load().AttributionLevelEvents) return SetEnabled(false);

    preferences.SetFloat(kKey, static_cast<float>(++sessionNumber));
    Log("sessionNumber ", sessionNumber);
}

void PlaytimeCalculator::FrameStep() {
    if (isCalculatingTimer) QuillSDK::currentPlayTime() += Time::Delta();
}

}  // namespace vf::Quillo

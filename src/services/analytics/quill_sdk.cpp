/*
 * Routes analytics to three services: custom events go to the event or design service, level
 * progress to the design service, and detailed level data to the attribution service. A level
 * start event and the level end events after it work as a pair through the start time kept in
 * `PlayTimes`. The start event also hands over the advert counters that the advert managers have
 * been filling.
 */
#include "services/analytics/quill_sdk.h"

#include "engine/scene/world.h"
#include "services/adverts/advertisement_manager.h"
#include "services/outside_services.h"

namespace vf::Quillo {
namespace {

// The attribution dashboard knows the level events by these tokens; unlike the other tokens, they are not settings.
constexpr const char* kLevelStartToken = "t4hv9n";
constexpr const char* kLevelEndToken = "q7mz2k";

struct PlayTimes {
    static constexpr double kYearOne = -62'135'596'800;  ///< On the calendar, which counts from 1970.

    float currentPlayTime = 0;
    double levelStartDateTime = kYearOne;
};

// The times belong to the current world, not to a global variable, so the static methods of
// `QuillSDK` share one set within a world.
PlayTimes& Times() { return World::Current().Get<PlayTimes>(); }

}  // namespace

void QuillSDK::TrackCustomEvent(const std::string& eventName, AnalyticsProvider analyticsProviders) {
    switch (analyticsProviders) {
        case AnalyticsProvider::EventService:
            return Outside().analytics->LogEvent(eventName);
        case AnalyticsProvider::DesignService:
            return Outside().designAnalytics->SendDesignEvent(eventName);
    }
}

void QuillSDK::TrackLevelEvents(LevelStatus eventType, int levelIndex) {
    const auto send = [levelIndex](ProgressionStatus status) {
        Outside().designAnalytics->SendProgressionEvent(status, "level" + FormatPadded(levelIndex, 4));
    };
    switch (eventType) {
        case LevelStatus::start:
            return send(ProgressionStatus::Start);
        case LevelStatus::fail:
            return send(ProgressionStatus::Fail);
        case LevelStatus::complete:
            return send(ProgressionStatus::Complete);
    }
}

void QuillSDK::SendLevelDataStartEvent(const std::string& leveNumberStart) {
    // Reading and resetting happen in one step, so no advert is reported twice. Adverts seen after
    // a level end count towards the next level start.
    const AdsLevelInfoModel adverts = std::exchange(AdvertisementManager::Shared().adsLevelInfoModel, {});
    Outside().attribution->SendEvent(kLevelStartToken,
                                     {{"level_number_start", leveNumberStart},
                                      {"interstitialCalled", ToText(adverts.interstitialCalled)},
                                      {"interstitialsShow", ToText(adverts.interstitialsShow)},
                                      {"interstitialsComplete", ToText(adverts.interstitialsComplete)},
                                      {"rewardedVideoData", StringLineFromList(adverts.rewardedVideoData)}});
    Times().levelStartDateTime = Time::Calendar();
    Log("Ads level event was sent");
}

void QuillSDK::SendLevelDataCompleteEvent(LevelStatus status, const std::string& levelNumber, LevelResult result,
                                          bool if_continue) {
    // Measures calendar time, so time spent out of focus is included, unlike in `currentPlayTime`.
    // The start is not cleared: with a start at 1000, ends at 1060 and 1090 report 60 and 90
    // seconds. `std::abs` keeps the value positive if the clock has been set back.
    const double playTime = std::abs(Time::Calendar() - Times().levelStartDateTime);
    Outside().attribution->SendEvent(kLevelEndToken, {{"status", ToText(status)},
                                                      {"level_number_end", levelNumber},
                                                      {"result", ToText(result)},
                                                      {"level_playtime", ToText(playTime)},
                                                      {"if_continue", ToText(if_continue)}});
}

// Entries follow each other without a separator, and names go in unescaped. One placement might
// read `[{rewardedVideoName: shop, rewardedVideoCalled: 3, rewardedVideoShow: 2,
// rewardedVideoComplete: 1}]`.
std::string QuillSDK::StringLineFromList(const std::vector<RewardedVideoData>& data) {
    if (data.empty()) return "none";
    std::string line = "[";
    for (const RewardedVideoData& video : data) {
        line += Concat("{rewardedVideoName: ", video.rewardedVideoName,
                       ", rewardedVideoCalled: ", video.rewardedVideoCalled,
                       ", rewardedVideoShow: ", video.rewardedVideoShow,
                       ", rewardedVideoComplete: ", video.rewardedVideoComplete, "}");
    }
    line += "]";
    Log(line);
    return line;
}

float& QuillSDK::currentPlayTime() { return Times().currentPlayTime; }

}  // namespace vf::Quillo

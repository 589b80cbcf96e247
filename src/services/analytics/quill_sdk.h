#pragma once

#include <string>

#include "engine/data/declare.h"
#include "services/adverts/ads_level_info_model.h"

namespace vf::Quillo {

enum class AnalyticsProvider { EventService, DesignService };

enum class LevelStatus { start, fail, complete };
VF_ENUM(LevelStatus, start, fail, complete)

enum class LevelResult { none, win, fail };
VF_ENUM(LevelResult, none, win, fail)

/// The one door through which the game sends analytics. Nothing is awaited and no failure comes back.
class QuillSDK {
public:
    static constexpr const char* Version = "1.3.1";

    static void TrackCustomEvent(const std::string& eventName, AnalyticsProvider analyticsProviders);
    static void TrackLevelEvents(LevelStatus eventType, int levelIndex);

    /// Reports the adverts since the previous level start, then starts counting them, and the level's time, afresh.
    static void SendLevelDataStartEvent(const std::string& leveNumberStart);
    static void SendLevelDataCompleteEvent(LevelStatus status, const std::string& levelNumber, LevelResult result,
                                           bool if_continue);
    static std::string StringLineFromList(const std::vector<RewardedVideoData>& data);

    /// Game seconds that this run has had the focus.
    static float& currentPlayTime();
};

}  // namespace vf::Quillo

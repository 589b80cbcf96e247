/*
 * Checks what the analytics services write down about levels, sessions, play time and launches.
 * Events are read back from the journal or the log, so names, order and text formats are all part
 * of the expectation. Settings are changed before Start, which is when the services act on them.
 */
#include <gmock/gmock.h>

#include "services/adverts/advertisement_manager.h"
#include "services/analytics/quill_sdk.h"
#include "support/services_world.h"

namespace vf::Quillo {
namespace {

using namespace testing;

TEST(LevelEvents, CloseTheBooksOnTheAdvertsSinceTheLastStart) {
    const ServicesWorld world;
    // Put in directly instead of being earned by showing adverts. The start event reports these
    // counts and clears them, as the zeros and the "none" of the second start show.
    AdvertisementManager::Shared().adsLevelInfoModel = {3, 2, 1, {{"revive", 6, 5, 4}, {"shop", 1, 0, 0}}};
    QuillSDK::SendLevelDataStartEvent("0007");
    // 80 steps of 1/32 make exactly 2.5 seconds without rounding, which the end event reports as
    // its play time.
    for (int i = 0; i < 80; ++i) world->Step(1 / 32.0f);
    QuillSDK::SendLevelDataCompleteEvent(LevelStatus::complete, "0007", LevelResult::win, true);
    QuillSDK::SendLevelDataStartEvent("0008");

    std::vector<std::string> sent;
    for (const Json& line : ReadJournal(world.surroundings.dataFolder)) sent.push_back(line.Find("parameters")->Dump());
    EXPECT_THAT(
        sent,
        ElementsAre(
            R"({"level_number_start":"0007","interstitialCalled":"3","interstitialsShow":"2","interstitialsComplete":"1",)"
            R"("rewardedVideoData":"[{rewardedVideoName: revive, rewardedVideoCalled: 6, rewardedVideoShow: 5, )"
            R"(rewardedVideoComplete: 4}{rewardedVideoName: shop, rewardedVideoCalled: 1, rewardedVideoShow: 0, )"
            R"(rewardedVideoComplete: 0}]"})",
            R"({"status":"complete","level_number_end":"0007","result":"win","level_playtime":"2.5","if_continue":"True"})",
            R"({"level_number_start":"0008","interstitialCalled":"0","interstitialsShow":"0","interstitialsComplete":"0",)"
            R"("rewardedVideoData":"none"})"));
}

TEST(Sessions, AreCountedOnlyWhileTheSwitchIsOn) {
    ServicesWorld world;
    // The middle launch is not counted, so the third one is session 2 and not 3.
    for (const bool isOn : {true, false, true}) {
        world.Restart();
        world.Settings().AttributionLevelEvents = isOn;
        world.Start();
    }
    // The search text is a part of the logged line: the shorter one finds both sessions, the
    // longer one only the second.
    EXPECT_EQ(world.Logged("sessionNumber"), 2);
    EXPECT_EQ(world.Logged("sessionNumber 2"), 1);
}

TEST(PlayTime, RunsOnlyWithTheFocus) {
    ServicesWorld world;
    world.Start();
    world->NotifyFocus(false);
    world.Run(5);
    world->NotifyFocus(true);
    world.Run(1);
    // The five seconds without focus are left out; had they counted, the result would be near 7.5.
    // What exceeds the one second run here passed during Start.
    EXPECT_NEAR(QuillSDK::currentPlayTime(), 2.5f, 0.05f);
}

TEST(ServiceStarters, ReportTheLaunchUnlessOffOrFailing) {
    // A failing social service loses only its own event and leaves the other one alone. With both
    // switched off nothing may be sent, as the whole list is compared.
    const struct {
        bool design, social, socialFails;
        std::vector<std::string> events;
    } cases[] = {
        {true, true, false, {"session_start", "activate_app"}},
        {true, true, true, {"session_start"}},
        {false, false, false, {}},
    };
    for (const auto& [design, social, socialFails, events] : cases) {
        ServicesWorld world;
        world.Settings().DesignAnalyticsService = design;
        world.Settings().SocialService = social;
        world.Providers().socialFails = socialFails;
        world.Start();
        EXPECT_EQ(world.TakeEvents(), events);
    }
}

}  // namespace
}  // namespace vf::Quillo

#include <gmock/gmock.h>

#include "engine/canvas/ui_rect.h"
#include "services/adverts/advertisement_manager.h"
#include "services/adverts/alarm_ui_manager.h"
#include "services/adverts/rewarded_offer.h"
#include "services/providers/advert_card.h"
#include "support/services_world.h"
#include "support/started_save.h"
#include "support/touch.h"

namespace vf::Quillo {
namespace {

using namespace testing;

// Shared by the tests below. The published times are 10 seconds of grace at the start of a
// session, 20 between interstitials and 30 after a rewarded video; the expected numbers in the
// tests rest on them.
struct AdvertWorld : ServicesWorld {
    AdvertWorld() {
        Settings().attributionTestEventToken.clear();
        Publish(
            R"({"INT_sessions_grace_time": 10, "cooldown_period_between_INTs": 20, "cooldown_period_after_RVs": 30})");
    }

    AdvertCard* Card() const { return (*this)->FindFirst<AdvertCard>(); }
    bool IsAlarmShown() const { return AlarmUIManager::ins->noInternetAlarmGo->IsActive(); }

    // The callback keeps a pointer to this world, so the world must outlive the offer. Each answer
    // adds one entry, which makes a second or a missing answer visible.
    void Offer() {
        OfferRewardedVideo(Ads(),
                           {.placement = "gift", .onResult = [this](bool earned) { results.push_back(earned); }});
    }
    void AskForInterstitial() {
        Ads().ShowInterstitial("pause", [this] { ++interstitialsOver; });
    }

    std::vector<bool> results;
    int interstitialsOver = 0;
};

TEST(Interstitial, WaitsOutTheGraceInGameTimeAndThenTheCooldown) {
    AdvertWorld world;
    world.Start();
    world.TakeEvents();
    // Still within the grace, so no advert appears, but the caller's callback runs all the same
    // and the game can go on.
    world.AskForInterstitial();
    EXPECT_THAT(world.TakeEvents(), ElementsAre("int_pause", "interstitialCalled", "failed_int_pause"));
    EXPECT_EQ(world.interstitialsOver, 1);

    Time::Scale(0.5f);
    // At half pace these 17 seconds count as 8.5 of the 10; a grace measured in real time would be
    // over by now.
    world.Run(17);
    EXPECT_FALSE(world.Ads().IsCanShowInterstital());
    world.Run(1.5f);
    Time::Scale(1);
    world.AskForInterstitial();
    EXPECT_TRUE(world.Ads().lockPanelGo->IsActive());
    // The card stays for about three seconds: it is there at 2.9 and gone at 3.1, which is why
    // other tests run 3.1 to see a video through.
    world.Run(2.9f);
    EXPECT_TRUE(world.Card());
    world.Run(0.2f);
    EXPECT_FALSE(world.Card());
    EXPECT_FALSE(world.Ads().lockPanelGo->IsActive());
    EXPECT_EQ(world.interstitialsOver, 2);

    // About 0.1 seconds of the cooldown are gone already. With 19.5 more it stands near 19.6 of
    // 20, and the last 0.6 carry it over. Throughout, an advert is loaded, so ready and allowed
    // are separate questions.
    world.Run(19.5f);
    EXPECT_TRUE(world.Ads().IsReadyInterstitial());
    EXPECT_FALSE(world.Ads().IsCanShowInterstital());
    world.Run(0.6f);
    EXPECT_TRUE(world.Ads().IsCanShowInterstital());
}

TEST(Interstitial, TheFirstRunOfAnInstallHasALongerGrace) {
    AdvertWorld world;
    // The same world is used for both rounds: the restart keeps what was saved, so the second
    // launch is no longer the first and gets the published 10 seconds. The tolerance covers the
    // time that starting up takes.
    for (const double grace : {240, 10}) {
        StartSaveSystem(world);
        world.Start();
        EXPECT_NEAR(world.Ads().ShowInterstitalTimer(), grace, 1.5);
        world.Restart();
    }
}

TEST(Interstitial, ObeysItsSwitches) {
    AdvertWorld world;
    world.Settings().isIntGraceTime = false;
    world.Start();
    EXPECT_TRUE(world.Ads().IsCanShowInterstital());
    // A remote name with no value behind it yields -1 instead of a cooldown.
    world.Ads().remoteId_cooldown_period_between_INTs = "unknown";
    EXPECT_EQ(world.Ads().Cooldown_period_between_INTs(), -1);

    world.Ads().DeactiveAds();
    EXPECT_TRUE(world.Ads().IsReadyRewarded());
    // With adverts switched off, ShowInterstitial does not call back at all, unlike a request
    // refused by the grace. ShowInterstitialIfDue does call back, so code that must continue has
    // to use that one.
    world.AskForInterstitial();
    EXPECT_EQ(world.interstitialsOver, 0);
    world.Ads().ShowInterstitialIfDue("pause", [&] { ++world.interstitialsOver; });
    EXPECT_EQ(world.interstitialsOver, 1);
    EXPECT_FALSE(world.Card());
}

TEST(RewardedVideo, PaysOnlyWhenWatchedToTheEnd) {
    AdvertWorld world;
    world.Start();
    world.Offer();
    world.Run(1);
    Tap(world, *world.Card()->node().Find("Card"));
    // Leaving after one second ends the video early: the result is false and no watched event is
    // sent, though the click counts and the 30-second cooldown begins.
    Tap(world, *world.Card()->node().Find("$Leave"));
    EXPECT_THAT(world.TakeEvents(), AllOf(Contains("rewardedVideoClicked"), Not(Contains("watched_RV_gift"))));
    EXPECT_NEAR(world.Ads().ShowInterstitalTimer(), 30, 0.1);

    world.Run(1);
    world.Offer();
    world.Run(3.1f);
    // The first offer was left and the second watched for its full three seconds. The statistics
    // therefore hold two calls, two showings and one completion.
    EXPECT_THAT(world.results, ElementsAre(false, true));
    EXPECT_THAT(AdvertisementManager::Shared().adsLevelInfoModel.rewardedVideoData,
                ElementsAre(FieldsAre("gift", 2, 2, 1)));
}

TEST(RewardedVideo, HoldsTheGameStillAndThenResumesAtThePaceItLastAskedFor) {
    AdvertWorld world;
    world.Start();
    world.Offer();
    world.Step();
    const double start = Time::Now();
    world.Run(2);
    EXPECT_EQ(Time::Now(), start);
    // Asked for while the video still holds the clock; the new pace takes effect once the video
    // closes, 3.1 seconds after it began.
    Time::Scale(0.5f);
    world.Run(1.1f);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST(RewardedVideo, OutlivesTheSceneThatAskedForIt) {
    AdvertWorld world;
    world.Start();
    world.Offer();
    // Takes away the manager in mid-video. The card must still close by itself, and the offer's
    // callback must not be run for a scene that is gone.
    world.Ads().node().Destroy();
    world.Run(3.1f);
    EXPECT_THAT(world.results, IsEmpty());
    EXPECT_FALSE(world.Card());
}

// Runs the test below once for each way in which a provider can fail.
class AdvertFault : public TestWithParam<AdFault> {};

TEST_P(AdvertFault, LiftsTheLockPaysNothingAndPasses) {
    AdvertWorld world;
    world.Providers().adFault = GetParam();
    world.Start();
    // Read before the offer, since the outcome depends on it: without a loaded video the alarm
    // appears at once, while a loaded one fails only later, with no alarm.
    const bool isLoaded = world.Ads().IsReadyRewarded();
    world.Offer();
    EXPECT_EQ(world.IsAlarmShown(), !isLoaded);
    world.Run(5);
    EXPECT_THAT(world.results, ElementsAre(false));
    EXPECT_FALSE(world.Ads().lockPanelGo->IsActive());
    EXPECT_FALSE(world.IsAlarmShown());

    // Ends the waiting time, so that the interstitial is held back by the fault alone.
    world.Ads().ShowInterstitalTimer(0);
    world.Ads().ShowInterstitialIfDue("pause", [&] { ++world.interstitialsOver; });
    world.Run(5);
    EXPECT_EQ(world.interstitialsOver, 1);
    EXPECT_FALSE(world.Ads().lockPanelGo->IsActive());

    // Nothing of the failed requests may linger into the next ones.
    world.Providers().adFault = AdFault::None;
    // One video is left and one watched to its end. Together with the earlier failure that makes
    // false, false, true; a callback left over from the failure would add an entry.
    for (const bool watches : {false, true}) {
        // Loading may still be waiting for its next retry, so it is given up to 20 seconds to
        // recover.
        ASSERT_TRUE(world.RunUntil([&] { return world.Ads().IsReadyRewarded(); }, 20));
        world.Offer();
        if (!watches) world.Card()->Leave();
        world.Run(3.1f);
    }
    EXPECT_THAT(world.results, ElementsAre(false, false, true));
    EXPECT_EQ(world.interstitialsOver, 1);
}

INSTANTIATE_TEST_SUITE_P(Each, AdvertFault,
                         Values(AdFault::NoFill, AdFault::LoadError, AdFault::DisplayFailure,
                                AdFault::RewardAfterClose),
                         [](const auto& test) { return ToText(test.param); });

TEST(AdvertLoading, RetriesWithAGrowingDelayUntilOneSucceeds) {
    AdvertWorld world;
    world.Providers().adFault = AdFault::NoFill;
    world.Spawn("extends: templates/services/root");
    // Waits for one more entry of the line than there was and returns the whole game seconds it
    // took. The limit of 70 lies just above the longest delay of 64.
    const auto secondsUntilNext = [&](const char* line) {
        const double start = Time::Now();
        const int before = world.Logged(line);
        EXPECT_TRUE(world.RunUntil([&] { return world.Logged(line) > before; }, 70));
        return RoundToInt(Time::Now() - start);
    };
    // Waits for the failure first, so that the time measured is only the pause between it and the
    // next attempt.
    const auto retryDelay = [&] {
        secondsUntilNext("Interstitial failed to load with error code: NoFill");
        return secondsUntilNext("Loading Interstitial");
    };
    // The delay doubles from 2 with each failure and stays at 64.
    for (const int expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(retryDelay(), expected);

    world.Providers().adFault = AdFault::None;
    world.Run(1);
    // Uses up the loaded advert so that another load begins. The fault is back by then, and a
    // delay of 2 shows that the success had reset the doubling.
    AdvertisementManager::ShowInterstitial({});
    world.Providers().adFault = AdFault::NoFill;
    EXPECT_EQ(retryDelay(), 2);
}

TEST(AdvertLoading, OnlyTheFirstLoadCarriesABidOrItsError) {
    for (const bool bidsFail : {false, true}) {
        AdvertWorld world;
        world.Providers().bidsFail = bidsFail;
        world.Start();
        world.Offer();
        // Enough for the video to finish and its successor to load, hence two loads but only one
        // bid response for the rewarded slot.
        world.Run(5);
        EXPECT_EQ(world.Logged("Rewarded ad loaded"), 2);
        EXPECT_EQ(world.Logged("Network -> bid_response: slot-rewarded 320x480"), bidsFail ? 0 : 1);
        EXPECT_EQ(world.Logged("Network -> bid_error"), bidsFail ? 2 : 0);
    }
}

TEST(AdvertLoading, WithMediationOffARequestOnlyRaisesTheAlarm) {
    AdvertWorld world;
    world.Settings().MediationService = false;
    world.Start();
    // The callback fails the test if it runs at all: here the caller gets no answer, only the
    // alarm, and no lock is left behind.
    world.Ads().ShowRewarded("gift", [](bool) { ADD_FAILURE(); });
    EXPECT_TRUE(world.IsAlarmShown());
    EXPECT_FALSE(world.Ads().IsActiveLock());
}

TEST(Banner, TheLayoutMakesRoomForExactlyTheStrip) {
    // A portrait, a landscape and a very narrow screen, because the strip's height in pixels has
    // to be carried over into the scale of each canvas.
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1600, 900), Vec2(400, 1000)}) {
        ServicesWorld world({.screenSize = screen});
        Node& ui = world.Spawn(R"(
            extends: templates/ui/kit/screen
            CoreUIManager: {canvas: ., canvasRt: .}
            children:
              Menu: {UiRect: {anchor: Fill}, BannerOffset: {rt: .}}
              Gap: {UiRect: {anchor: FillBottom, pivot: Bottom}, BannerSizeUpdater: {rt: .}})");
        world.Start();
        world.Ads().ShowBanner();
        // The strip and the elements that follow it need more than one frame to settle.
        world.Step(2);
        const Node& strip = *world->SceneRoot().Find("$Strip");
        const float top = UiRect::ScreenAreaOf(strip).max.y;
        // Without this, a strip of no height would satisfy the comparisons below.
        EXPECT_GT(top, 40);
        // The menu has to begin where the strip ends, and the gap has to be exactly as high as the
        // strip. Once the banner is hidden, the menu reaches down to 0 again.
        EXPECT_NEAR(UiRect::ScreenAreaOf(*ui.Find("Menu")).min.y, top, 0.1f);
        EXPECT_NEAR(UiRect::ScreenAreaOf(*ui.Find("Gap")).max.y, top, 0.1f);

        world.Ads().HideBanner();
        world.Step(2);
        EXPECT_FALSE(strip.IsActive());
        EXPECT_NEAR(UiRect::ScreenAreaOf(*ui.Find("Menu")).min.y, 0, 0.1f);
    }
}

}  // namespace
}  // namespace vf::Quillo

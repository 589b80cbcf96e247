/*
 * Checks when the idle advert comes up, how it slows the game and what holds its countdown back.
 * The fixture publishes a grace of 10 s and a cooldown of 30 s before a test calls Start, and
 * SecondsUntilAdvert then runs the world until the advert lock is taken. Expected waits follow
 * from those two numbers and the second that has gone by when Start returns.
 */
#include "services/adverts/ads_afk.h"
#include "support/services_world.h"
#include "support/touch.h"

namespace vf {
namespace {

class IdleInterstitial : public testing::Test {
protected:
    IdleInterstitial() { world.Publish(R"({"INT_sessions_grace_time": 10, "AFK_INT_cooldown_period": 30})"); }

    /// Real seconds until an advert starts; 100 when none does.
    double SecondsUntilAdvert() {
        const double start = Time::RealNow();
        world.RunUntil([&] { return world.Ads().IsActiveLock(); }, 100);
        return Time::RealNow() - start;
    }

    ServicesWorld world;
};

TEST_F(IdleInterstitial, CountsRealTimeAfterTheGraceAndGivesBackTheSlowMotion) {
    world.Start();
    // The wait is 10 + 30 - 1 = 39 real seconds even at a tenth of the speed.
    Time::Scale(0.1f);
    // The values, and with them the grace, arrived about a second ago.
    EXPECT_NEAR(SecondsUntilAdvert(), 39, 0.3);
    world.Run(3.1f);
    EXPECT_EQ(Time::Scale(), 0.1f);
    // The grace is not served twice, so the cooldown alone remains.
    EXPECT_NEAR(SecondsUntilAdvert(), 30, 0.3);
}

TEST_F(IdleInterstitial, AllButStopsTheGameAtOnce) {
    world.Start();
    world.Ads().adsAFK->ActiveAdsTriggerPoint();
    EXPECT_TRUE(world.Ads().IsActiveLock());
    EXPECT_EQ(Time::Scale(), 0.01f);
}

TEST_F(IdleInterstitial, ATouchStartsItOver) {
    world.Start();
    world.Run(38);
    // At 38 s the countdown had about a second left; the touch puts the full 30 back.
    Tap(world, Vec2(10, 10));
    EXPECT_NEAR(SecondsUntilAdvert(), 30, 0.3);
}

TEST_F(IdleInterstitial, StandsStillInAFightAndWhileInterstitialsAreOff) {
    world.Start();
    world.Ads().adsAFK->DeactiveTimer();
    world.Run(60);
    world.Ads().adsAFK->ActiveTimer();
    world.Ads().isInterstitial = false;
    world.Run(60);
    world.Ads().isInterstitial = true;
    // Neither minute counted, or the advert would be due by now.
    EXPECT_NEAR(SecondsUntilAdvert(), 39, 0.3);
}

TEST_F(IdleInterstitial, NeverLeavesTheGamePausedWhenAdvertsFail) {
    for (const auto fault : {Quillo::AdFault::NoFill, Quillo::AdFault::DisplayFailure}) {
        world.Restart();
        world.Providers().adFault = fault;
        world.Start();
        const int before = world.Logged("AFK Timer DONE");
        world.Run(80);
        // Rounds end near 39 and 69 s; a third would need 99.
        EXPECT_EQ(world.Logged("AFK Timer DONE") - before, 2);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
}  // namespace vf

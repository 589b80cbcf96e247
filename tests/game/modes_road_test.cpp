// What happens between fights, as a player meets it: the whole game, driven by one finger.

#include <gtest/gtest.h>

#include "combat/fighters/player.h"
#include "core/shop/shop_parameter_data.h"
#include "core/stats/array_idle_parameter_data.h"
#include "core/wallet/currency.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "game/modes/special_level_manager.h"
#include "game/modes/super_mode_manager.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"
#include "services/providers/local_provider_settings.h"
#include "ui/rewards/unlock_shop_parameter_manager.h"
#include "ui/screens/end_level_header.h"

namespace vf {
namespace {

constexpr double kHour = 60 * 60;

// These look the singletons up on each call, so a test can go on using them after a restart
// without keeping a reference from before it.
GameLogic& Logic() { return *GameLogic::ins; }
double Wallet() { return UIManager::ins->money->Value(); }

/// Every numbered level is one punk, and the player takes no offer unless the test taps it.
class ModesRoad : public testing::Test {
protected:
    ModesRoad() {
        // With adverts and upgrades off, a change in the wallet comes from what the test itself
        // does.
        campaign.habits = {.watchesAdverts = false, .buysUpgrades = false};
        campaign.SkipToLevel(4);
        game.Run(2);
    }

    static SuperModeManager& SuperMode() { return *Logic().superModeManager; }
    static SpecialLevelManager& Special() { return *Logic().megaFightManager; }

    void StandStillUntilBeaten() {
        campaign.pilot.StartFight();
        game.Await(
            "the loss", [] { return !Logic().isGame; }, 300);
        ASSERT_FALSE(Logic().isDoneTask);
    }
    // Notes the level before the tap and waits for it to rise, so the helper also works when super
    // mode has been bought before.
    void BuySuperMode() {
        const int level = SuperMode().currentLevel;
        game.Tap("SuperMode");
        game.Await("super mode", [level] { return SuperMode().currentLevel > level; });
    }
    void EnterSpecialLevel() {
        const Ref<Level> numbered = Logic().gameLevel;
        game.Tap("MegaFight");
        game.Tap("Enter");
        // A Ref turns false once its object is destroyed, so this waits for the numbered level to
        // be gone. Only then can ReachFight not mistake the old level for the special one.
        game.Await("the special level", [&] { return !numbered; });
        campaign.ReachFight();
        ASSERT_EQ(Logic().LevelTitle(), Special().headerText);
    }

    HeadlessGame game{WithOnlyLevel(LevelAgainst("templates/enemies/punk", {3.5f, 4}))};
    Campaign campaign{game, 1};
};

TEST_F(ModesRoad, SuperModeLastsIntoTheNextLevelAndRunsOutThere) {
    BuySuperMode();
    const double start = Time::RealNow();
    const double seconds = SuperMode().Time();
    // Power() is a percentage on top of the plain strength of 1: a value of 50 would give 1.5.
    const double boosted = 1 + SuperMode().Power() / 100;
    EXPECT_NEAR(Logic().gamePlayer->Power(), boosted, 1e-6);

    ASSERT_TRUE(campaign.PlayAttempt().advances);
    EXPECT_NEAR(Logic().gamePlayer->Power(), boosted, 1e-6);
    EXPECT_TRUE(Logic().gamePlayer->hair && Logic().gamePlayer->auraGo);

    game.Await(
        "super mode to run out", [] { return !SuperMode().IsActive(); }, 120);
    // Measured on the real clock, from the purchase through the end of one level and into the
    // next, with one second of tolerance.
    EXPECT_NEAR(Time::RealNow() - start, seconds, 1) << "slow motion must not stretch it";
    // The player's stats and looks are read one step after the mode has ended, not in the same
    // instant.
    game.Step();
    EXPECT_EQ(Logic().gamePlayer->Power(), 1);
    EXPECT_FALSE(Logic().gamePlayer->hair || Logic().gamePlayer->auraGo);
    EXPECT_EQ(Wallet(), Logic().incomeLevel);
}

TEST_F(ModesRoad, TheRetryOfferRestartsTheLevelInSuperModeEvenBeyondItsTables) {
    // The tables are cut to two entries while levelTAS is 5. The time must then be five times the
    // last entry, 5 * 90 = 450, rather than something read from beyond the end.
    SuperMode().timePD->values = {60, 90};
    SuperMode().timePD->maxLevel = 2;
    SuperMode().levelTAS = 5;
    StandStillUntilBeaten();
    const Ref<Level> lost = Logic().gameLevel;
    game.Tap("Question/Accept");
    game.Await("the retry", [] { return Logic().isGame; });

    // The retry builds the level anew, so the Ref to the lost one has gone false, although the
    // level number is still 4.
    EXPECT_FALSE(lost);
    EXPECT_EQ(Logic().Level(), 4);
    EXPECT_NEAR(SuperMode().currentTime, 5 * 90, 1);
    EXPECT_EQ(SuperMode().Power(), SuperMode().powerPD->values.back());
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(ModesRoad, AnIgnoredRetryOfferDeclinesItself) {
    StandStillUntilBeaten();
    // Nothing is tapped here: the offer has to give way by itself before the Revive button can be
    // reached.
    game.Await("the failed screen", [&] { return game.FindTappable("Revive"); });
    EXPECT_FALSE(SuperMode().IsActive());
}

TEST_F(ModesRoad, AWonSpecialLevelPaysByTheHeadAndLeadsToTheNextOne) {
    // Strong enough that the crowd is no risk.
    campaign.habits.buysUpgrades = true;
    campaign.SkipToLevel(20);
    const double before = Wallet();
    EnterSpecialLevel();
    // Worked out before the fight, while the list holds the full crowd: 10 enemies at a reward of
    // 5 would make 50. The wallet must grow by exactly this, with no level income added.
    const auto prize = static_cast<double>(Logic().gameLevel->enemies.size()) * Special().enemyReward;
    campaign.pilot.Fight();
    ASSERT_TRUE(Logic().isDoneTask);
    campaign.ReachFight();

    EXPECT_EQ(Wallet(), before + prize);
    // Winning a special level leaves the numbered campaign where it was. Its own progress is kept
    // apart and must outlast the restart.
    EXPECT_EQ(Logic().LevelTitle(), "Level 20");
    game.Restart();
    campaign.ReachFight();
    EXPECT_EQ(Special().LevelId(), 1);
}

TEST_F(ModesRoad, ALostSpecialLevelLeadsBackWhenTheReviveIsRefused) {
    EnterSpecialLevel();
    StandStillUntilBeaten();
    // The refusals come in this order: first the retry offer in super mode, then the revive on the
    // failed screen.
    game.Tap("Question/Skip");
    game.Tap("NoThanks");
    campaign.ReachFight();

    EXPECT_EQ(Logic().LevelTitle(), "Level 4");
    EXPECT_EQ(Special().LevelId(), 0);
    EXPECT_EQ(Wallet(), 0);
    // A negative level must still give the first id, not an index below zero.
    Special().Level(-7);
    EXPECT_EQ(Special().LevelId(), 0);
}

TEST_F(ModesRoad, TheMultiplierPaysMoreOnceAndAFailedVideoLeavesThePlainReward) {
    campaign.pilot.Fight();
    game.Tap("Multiply");
    game.Run(2);
    game.Await("the multiplied reward", [] { return Wallet() > 0; });
    campaign.ReachFight();
    const double multiplied = Wallet();
    EXPECT_GE(multiplied, 2 * Logic().incomeLevel);
    // No remainder means a whole multiple of the income. With the check above, the multiplier is a
    // whole number of at least 2.
    EXPECT_EQ(std::fmod(multiplied, Logic().incomeLevel), 0);

    campaign.pilot.Fight();
    // Set only after the second fight, so the first video plays normally and just this one fails
    // to show. The level must still pay its income once and move on, from 5 to 6.
    Quillo::LocalProviderSettings::Get().adFault = Quillo::AdFault::DisplayFailure;
    game.Tap("Multiply");
    campaign.ReachFight();
    EXPECT_EQ(Wallet(), multiplied + Logic().incomeLevel);
    EXPECT_EQ(Logic().Level(), 6);
}

TEST_F(ModesRoad, ASkinWithNoProgressToMakeDoesNotHoldUpTheNextLevel) {
    auto& panel = *game.world().FindFirst<UnlockShopParameterManager>();
    // Puts the progress already at its goal, so the unlock panel has nothing left to fill. The
    // attempt must still get past it.
    panel.unlockProgressValid = panel.GetLockParameter()->unlockProgress;
    EXPECT_TRUE(campaign.PlayAttempt().advances);
}

TEST_F(ModesRoad, AReturnOnTheNextDayPaysOnce) {
    const auto walletAfterReturn = [this](double hoursAway) {
        game.Restart(hoursAway * kHour);
        campaign.ReachFight();
        game.Run(3);
        return Wallet();
    };
    // 0.1 hours is six minutes away, too short for a gift. The calls build on each other: nothing,
    // one gift after a day, the same sum after six more minutes, two gifts after another day.
    EXPECT_EQ(walletAfterReturn(0.1), 0);
    const double gift = walletAfterReturn(24);
    EXPECT_GT(gift, 0);
    EXPECT_EQ(walletAfterReturn(0.1), gift);
    EXPECT_EQ(walletAfterReturn(24), 2 * gift);
}

// A player still tapping away at the fight when it is lost has not chosen the video on the panel that opens under
// the finger; a tap once it has been seen has.
TEST_F(ModesRoad, TapsOfALostFightDoNotStartTheVideoOfTheDeathPanel) {
    campaign.pilot.StartFight();
    Logic().gamePlayer->Dead();
    const Vec2 spot = game.world().ScreenSize() * Vec2{0.5f, 0.37f};
    // Asks the canvas which node would take a touch at the spot, and gives null when there is none
    // or when it is not a button.
    const auto buttonAtSpot = [&] {
        const Node* node = game.world().Get<CanvasSystem>().HandlerAt(spot);
        return node ? node->Get<Button>() : nullptr;
    };
    const auto tap = [&] {
        game.Tap(spot);
        game.Run(0.03f);
    };
    // Taps until a button lies under the finger, for 30 seconds at most. The condition is tested
    // before each tap, so the loop ends without having touched that button.
    for (const double until = Time::RealNow() + 30; !buttonAtSpot() && Time::RealNow() < until;) tap();
    ASSERT_TRUE(buttonAtSpot()) << "no advert button opened where the finger was";
    // Carries on for another 0.2 seconds, now on the open button. None of these taps may start a
    // video.
    for (const double until = Time::RealNow() + 0.2; Time::RealNow() < until;) tap();
    EXPECT_EQ(game.Logged("ShowRewarded"), 0);

    // The finger rests for the time a button needs to have been in sight. The single tap after
    // that must count.
    game.Run(Button::kSightSeconds);
    tap();
    EXPECT_EQ(game.Logged("ShowRewarded"), 1);
}

// Once the banner has said the tutorial is completed, no menu and no fight is a tutorial again.
TEST(Tutorials, ComeOnceBeforeTheFirstLevelEvenAcrossARestart) {
    // Uses the game's own levels instead of the fixture's single punk level, as the tutorial is
    // part of what is tested.
    HeadlessGame game;
    Campaign campaign(game, 1);
    std::vector<std::string> titles{campaign.PlayAttempt().title};
    EXPECT_EQ(UIManager::ins->endLevelPanel->headerTextUI->text, "Tutorial\nCompleted");
    EXPECT_NE(Logic().LevelTitle(), "Tutorial");
    game.Restart();
    campaign.PlayThrough(1, [&](const Campaign::Attempt& attempt) { titles.push_back(attempt.title); });
    // Exactly two titles, one from each side of the restart, prove that the tutorial was not
    // played again.
    EXPECT_EQ(titles, (std::vector<std::string>{"Tutorial", "Level 1"}));
}

}  // namespace
}  // namespace vf

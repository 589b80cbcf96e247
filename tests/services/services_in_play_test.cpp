/*
 * Plays the whole game headless and checks what the services do to it: the order of the journal,
 * the outcome of failed adverts, and the effect of remote values on rating and menu. Playing
 * writes the remote file, brings the campaign to the second level and waits there. The tests then
 * win, lose and tap buttons through it, and read the result from the game's singletons or from
 * events.jsonl.
 */
#include <gmock/gmock.h>

#include "core/save/save_system.h"
#include "engine/canvas/label.h"
#include "engine/system/files.h"
#include "game/main/game_logic.h"
#include "game/modes/special_level_manager.h"
#include "game/scene/game_scene_changer.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"
#include "services/adverts/ads_afk.h"
#include "support/services_world.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf::Quillo {
namespace {

using namespace testing;

// With no grace to wait for, the first win can already bring an interstitial.
constexpr const char* kEagerAdverts = R"({"INT_ftue_grace_time": 0, "INT_sessions_grace_time": 0})";

/// Each start also empties the journal, so that it holds one run.
HeadlessGame::Options WithFault(AdFault fault) {
    // The lambda copies `fault` because it runs after this function has returned.
    return {.prepare = [fault](World& world) {
        // ReplaceFile gives back something true when it fails, hence EXPECT_FALSE.
        EXPECT_FALSE(ReplaceFile(world.GetSurroundings().dataFolder + "/events.jsonl", ""));
        LocalProviderSettings::Get().adFault = fault;
    }};
}

/// The real game, from its intro to the menu of the second level, with these remote values.
struct Playing {
    explicit Playing(const char* remoteValues, AdFault fault = AdFault::None)
        : game(WithOnlyLevel(LevelAgainst("templates/enemies/punk", {4, 5}), WithFault(fault))) {
        EXPECT_FALSE(ReplaceFile(game.DataFolder() + "/remote_config.json", remoteValues));
        campaign.habits = {.watchesAdverts = false, .buysUpgrades = false};
        campaign.SkipToLevel(2);
        // The test group is reported six seconds after the values. Waiting here gets that report
        // into the journal before level0002:Start, which the exact order below relies on.
        game.Run(6);
    }

    void Win() {
        campaign.pilot.Fight();
        // A failed ASSERT leaves Win but not the test that called it.
        ASSERT_TRUE(GameLogic::ins->isDoneTask);
    }
    void GiveUp() const { GameLogic::ins->Failed(); }
    std::vector<std::string> Events() const { return JournalEvents(game.DataFolder()); }

    // Has to stay above `campaign`, which is built from it and so must be destroyed first.
    HeadlessGame game;
    Campaign campaign{game, 1};
};

TEST(ServicesInPlay, AWinAnInterstitialALossAndAReviveAreReportedInOrder) {
    Playing run(kEagerAdverts);
    run.Win();
    run.campaign.ReachFight();
    run.campaign.pilot.StartFight();
    run.GiveUp();
    run.game.Tap("Revive");
    run.game.Await("the revived fighter", [] { return GameLogic::ins->isGame; });
    // A revived fight must have the idle timer and the banner off, just like a first one.
    EXPECT_FALSE(AdsManager::ins->adsAFK->isActive);
    EXPECT_FALSE(AdsManager::IsBannerActive());
    run.GiveUp();
    run.game.Step();

    // The chapters are for reading only. They are joined into one list, so a missing, extra or
    // swapped event anywhere fails the test.
    const std::vector<std::vector<std::string>> chapters{
        {"session_start", "activate_app", "test_not_tested", "Quill_SDK_version_1.3.1", "attribution_organic"},
        {"level0002:Start", "t4hv9n", "level0002:Complete", "q7mz2k"},
        {"ad_impression", "ad_revenue", "BANNER"},
        {"int_level_complete", "interstitialCalled", "show_int_level_complete", "interstitialFilled",
         "ad_revenue:interstitialStarted", "ad_impression", "ad_revenue", "INTERSTITIAL", "watched_int_level_complete",
         "interstitialClosed", "ad_revenue:interstitialClosed"},
        {"level0003:Start", "t4hv9n", "level0003:Fail", "q7mz2k"},
        {"clickButton_RV_revive", "RV_revive", "rewardedCall", "show_RV_revive", "ad_revenue:rewardedVideoStart",
         "rewardedFilled", "ad_impression", "ad_revenue", "REWARDED", "watched_RV_revive", "finish_RV_revive",
         "ad_revenue:rewardedVideoComplete", "rewardedVideoRewardGranted"},
        {"level0003:Fail", "q7mz2k"},
    };
    std::vector<std::string> expected;
    for (const auto& chapter : chapters) expected.insert(expected.end(), chapter.begin(), chapter.end());
    EXPECT_EQ(run.Events(), expected);
    // The last line belongs to the second loss, which came after a revive, and has to say so.
    EXPECT_EQ(ReadJournal(run.game.DataFolder()).back().Find("parameters")->Find("if_continue")->AsString(), "True");
}

TEST(ServicesInPlay, NoAdvertFaultRevivesThePlayerOrStopsTheGame) {
    for (const auto fault : {AdFault::NoFill, AdFault::LoadError, AdFault::DisplayFailure, AdFault::RewardAfterClose}) {
        SCOPED_TRACE(ToText(fault));
        Playing run(kEagerAdverts, fault);
        run.campaign.pilot.StartFight();
        run.GiveUp();
        run.game.Tap("Revive");
        run.game.Run(4);
        // Four seconds after the tap the fight must still be over, whichever fault was set.
        EXPECT_FALSE(GameLogic::ins->isGame);
        run.game.Tap("TryAgain");
        run.campaign.ReachFight();
        run.campaign.pilot.StartFight();
        EXPECT_TRUE(GameLogic::ins->isGame);
        // A lock left behind by the failed advert would show here, in the next fight.
        EXPECT_FALSE(AdsManager::ins->IsActiveLock());
    }
}

TEST(ServicesInPlay, TheRemoteFileDecidesWhetherAWinAsksForARating) {
    for (const bool asks : {false, true}) {
        Playing run(asks ? R"({"RateUs_screen_pop_after_level_X": 2})" : "{}");
        run.Win();
        // RunUntil tells whether the star turned up within 10 s. With "{}" it has to stay away for
        // all of them; with 2 it has to come, as level 2 was just won.
        EXPECT_EQ(run.game.RunUntil([&] { return run.game.FindTappable("Star5"); }, 10), asks);
    }
}

TEST(ServicesInPlay, TheRemoteFileRetunesAMenuThatIsAlreadyUp) {
    Playing run(R"({"power": {"values": [100, 150, 200, 250]}, "power_price": {"values": [11, 22, 33, 44]},
                    "training_unlock_level": 9, "mega_fight_unlock_level": 2})");
    // Saved levels count from one: 3 picks the third entry of both lists, which gives 200% and a
    // price of 33.
    SaveSystem::ins->StoreNumber("power", 3);
    run.game.Restart();
    // There may be no GameLogic yet while the game restarts, so the pointer is checked first.
    run.game.Await("the menu", [] { return GameLogic::ins && GameLogic::ins->Level() == 2; });
    run.game.Run(2);

    const IdleParameterDataUpgradeItem& row =
        *GameLogic::ins->characterUpgradeParameterManager->GetUpgradeItem("power");
    EXPECT_EQ(row.valueTextUI->text, "200%");
    EXPECT_EQ(row.Price(), 33);
    EXPECT_EQ(GameLogic::ins->trainingGameScene->lockTextUI->text, "Level 9");
    EXPECT_EQ(GameLogic::ins->megaFightManager->specialLevelData.UnlockLevel(), 2);
}

}  // namespace
}  // namespace vf::Quillo

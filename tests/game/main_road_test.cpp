// The main mode from the first scene on, played by touches alone.

#include <gtest/gtest.h>

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "core/save/save_system.h"
#include "engine/render/camera.h"
#include "engine/system/files.h"
#include "game/levels/level.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"
#include "ui/screens/header_panel.h"

namespace vf {
namespace {

// A test in this fixture talks to the game through the campaign and its pilot, then compares the
// menu it lands on with the level number it should have reached.
class MainRoad : public testing::Test {
protected:
    MainRoad() { campaign.SkipToLevel(1); }

    // Expects a fight already under way and gives no input until isGame drops. isDoneTask then
    // tells a loss from a win. A failed ASSERT here leaves only this helper, so the test body
    // still runs on.
    void StandStillUntilBeaten() {
        game.Await(
            "the loss", [] { return !GameLogic::ins->isGame; }, 240);
        ASSERT_FALSE(GameLogic::ins->isDoneTask);
    }
    /// The menu is a portrait: the hero in the middle, large, whoever else is in sight or wherever the walls are.
    void ExpectHeroFramed() {
        game.Run(1);
        const CameraManager& rig = *GameLogic::ins->cameraManager;
        const Vec3 chest =
            rig.camera->WorldToScreenPoint(GameLogic::ins->gamePlayer->mobParameter->camTargetT->Position());
        const Vec2 screen = game.world().ScreenSize();
        // Screen points are divided by the screen size to make the check independent of
        // resolution: the chest must lie between 0.42 and 0.58 of the width and between 0.35 and
        // 0.65 of the height.
        EXPECT_NEAR(chest.x / screen.x, 0.5f, 0.08f);
        EXPECT_NEAR(chest.y / screen.y, 0.5f, 0.15f);
        EXPECT_LT(chest.z, 9) << "metres from the lens";
    }
    // Calls ReachFight first, so it can follow a win, a loss or a restart directly. Living
    // enemies, full health and a time scale of 1 show that nothing of the last fight was carried
    // over.
    void ExpectMenuOf(int level) {
        campaign.ReachFight();
        ExpectHeroFramed();
        EXPECT_FALSE(GameLogic::ins->isGame);
        EXPECT_TRUE(UIManager::ins->mainMenuGo->IsActive());
        EXPECT_EQ(UIManager::ins->levelPanel->Name(), Concat("Level ", level));
        EXPECT_FALSE(GameLogic::ins->gameLevel->IsDeadAllEnemy());
        EXPECT_EQ(GameLogic::ins->gamePlayer->Live(), GameLogic::ins->gamePlayer->MaxLive());
        EXPECT_EQ(Time::Scale(), 1);
    }

    // Must stay above campaign: members are built in the order of declaration, and campaign is
    // handed this game.
    HeadlessGame game{WithOnlyLevel(LevelAgainst("templates/enemies/punk", {3.5f, 4}))};
    Campaign campaign{game, 1};
};

TEST_F(MainRoad, AWinLeadsToTheNextLevelAlsoAfterARestart) {
    ExpectMenuOf(1);
    ASSERT_TRUE(campaign.PlayAttempt().isWon);
    ExpectMenuOf(2);
    game.Restart();
    ExpectMenuOf(2);
}

TEST_F(MainRoad, ALossLeadsToTheSameLevelWhichCanThenBeWon) {
    campaign.habits.watchesAdverts = false;
    campaign.ReachFight();
    campaign.pilot.StartFight();
    StandStillUntilBeaten();
    ExpectMenuOf(1);
    EXPECT_TRUE(campaign.PlayAttempt().isWon);
}

TEST_F(MainRoad, AVideoRevivesThePlayerAndTheWinIsReportedAsContinued) {
    campaign.ReachFight();
    campaign.pilot.StartFight();
    StandStillUntilBeaten();
    // Held so that the test can tell a revive, which continues in the same Level object, from a
    // retry that builds another.
    const Ref<Level> level = GameLogic::ins->gameLevel;
    game.Tap("Skip");
    game.Tap("Revive");
    game.Await("the revive", [] { return GameLogic::ins->isGame; });
    EXPECT_EQ(GameLogic::ins->gameLevel, level);
    ASSERT_TRUE(campaign.PlayAttempt().isWon);
    ExpectMenuOf(2);

    const std::string events = ReadWholeFile(game.DataFolder() + "/events.jsonl").value_or("");
    const size_t loss = events.find(R"("if_continue":"False")");
    ASSERT_NE(loss, std::string::npos) << events;
    // The search starts at the position of the loss, so the continued report has to come after it
    // in the log and not just somewhere in the file.
    EXPECT_NE(events.find(R"("if_continue":"True")", loss), std::string::npos);
}

TEST_F(MainRoad, AbsurdSavedValuesStillPlay) {
    struct Save {
        int level;
        double numbers;
        int nextLevel;
    };
    // Level 0 is played like level 1 and leads to 2, and two billion still counts up by one.
    // INT32_MAX has to stay where it is, since one more would overflow the int.
    for (const Save& save : {Save{0, -1e300, 2}, {2'000'000'000, 1e300, 2'000'000'001}, {INT32_MAX, 0, INT32_MAX}}) {
        SCOPED_TRACE(save.level);
        campaign.ReachFight();
        SaveSystem::ins->save.level = save.level;
        for (const char* id : {"money", "power"}) SaveSystem::ins->StoreNumber(id, save.numbers);
        // The restart follows the writes, so the game has to come up with these values and not
        // merely meet them in mid-run.
        game.Restart();
        ASSERT_TRUE(campaign.PlayAttempt().isWon);
        ExpectMenuOf(save.nextLevel);
    }
}

}  // namespace
}  // namespace vf

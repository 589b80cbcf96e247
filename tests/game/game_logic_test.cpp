/*
 * Drives the main scene through whole rounds: menu, fight, win or defeat, revival and the step to
 * the next level. The tests change the state directly, by setting a fighter's life or the level
 * number, and then read the result from GameLogic, the user interface and the save. Level(n) only
 * sets the number; GenerationLevel has to follow before the scene shows it. Deaths count only
 * between StartAction and the end of the round.
 */
#include "game/main/game_logic.h"

#include <gmock/gmock.h>

#include "combat/fighters/player.h"
#include "combat/health/mob_parameter.h"
#include "core/context/game_scene_manager.h"
#include "core/save/save_system.h"
#include "core/studio/rate_us_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene_loader.h"
#include "game/levels/level.h"
#include "game/main/ui_manager.h"
#include "game/modes/special_level_manager.h"
#include "game/modes/super_mode_manager.h"
#include "game/scene/game_scene_changer.h"
#include "services/remote/remote_config_values.h"
#include "support/main_scene.h"
#include "support/started_save.h"
#include "ui/progress/progress_bar.h"
#include "ui/progress/progress_bar_unit.h"
#include "ui/screens/header_panel.h"
#include "ui/screens/transition_ui.h"

namespace vf {
namespace {

class MainScene : public testing::Test {
protected:
    GameLogic& OpenAt(int level, const std::vector<TestLevel>& levels) {
        // The scene builds the level that the save names, so the number has to be there before it
        // opens.
        saves.save.level = level;
        return OpenMainScene(world, levels);
    }
    static MobParameter& Enemy(int index) { return *GameLogic::ins->gameLevel->enemies[index]->GetMobParameter(); }
    static const std::string& Header() { return UIManager::ins->levelPanel->Name(); }

    TestWorld world;
    SaveSystem& saves = StartSaveSystem(world);
    const TestLevel duel{{"punk"}};
    const TestLevel pair{{"punk", "punk"}};
    const TestLevel boss{{"bosses/oakjaw"}};
};

TEST_F(MainScene, TheMenuShowsWhereTheLevelStandsInItsGroup) {
    // The four levels repeat, so level 6 is at index (6 - 1) % 4 = 1, an ordinary duel with one
    // level behind it and two ahead. Level 8 below is at index 3, the closing boss.
    GameLogic& logic = OpenAt(6, {boss, duel, duel, boss});
    EXPECT_EQ(Header(), "Level 6");
    const ProgressBar& bar = *logic.progressBar;
    std::vector<Color> colours;
    std::vector<bool> marks;
    for (const auto& unit : bar.progressBarUnits) {
        colours.push_back(unit->im->color);
        marks.push_back(unit->Icon() == logic.bossSp);
    }
    EXPECT_EQ(colours, (std::vector{bar.prevCol, bar.currentCol, bar.nextCol, bar.nextCol}));
    EXPECT_EQ(marks, (std::vector{true, false, false, true}));

    logic.Level(8);
    logic.GenerationLevel();
    EXPECT_EQ(Header(), "Boss");
    EXPECT_EQ(logic.LevelReward(), logic.incomeBoss);
}

TEST_F(MainScene, MenuItemsAppearFromTheirLevel) {
    GameLogic& logic = OpenAt(1, {duel});
    const Ref<Node> item = &world->CreateNode("Item");
    logic.isLevelToVisibleMenuItem = true;
    logic.levelToVisibleMenuItems = 3;
    logic.menuItemssGo = {item};
    for (const int level : {2, 3}) {
        logic.Level(level);
        logic.GenerationLevel();
        EXPECT_EQ(item->IsActive(), level == 3);
    }
}

TEST_F(MainScene, AtMostOnePopUpOpensWithTheMenuAndNoneWhileTheRetryWaits) {
    GameLogic& logic = OpenAt(5, {duel});
    SpecialLevelManager& special = *logic.megaFightManager;
    GameSceneChanger& training = *logic.trainingGameScene;
    special.specialLevelData = {.unlockLevel = 1, .showPopUpLevel = {5, 6, 7}};
    training.isRemote = false;
    // Closes what the last round opened, then unlocks training at exactly this level. Both the
    // special level and training now have a reason to pop up, which is what puts the rule of one
    // pop-up to the test.
    const auto rebuildAt = [&](int level) {
        special.Active(false);
        special.DeactivePanelAction();
        training.panelGo->SetActive(false);
        training.unlockLevel = level;
        logic.Level(level);
        logic.GenerationLevel();
    };

    logic.superModeManager->IsActiveTAS = true;
    rebuildAt(5);
    EXPECT_FALSE(special.isActivePanel() || training.panelGo->IsActive());
    logic.superModeManager->IsActiveTAS = false;

    rebuildAt(6);
    EXPECT_TRUE(special.isActivePanel());
    EXPECT_FALSE(training.panelGo->IsActive());

    // Once a special level has been played, its next offer waits until the curtain has lifted.
    special.isEnd = true;
    rebuildAt(7);
    EXPECT_FALSE(special.isActivePanel());
    UIManager::ins->transition->EndAction();
    EXPECT_TRUE(special.isActivePanel());
}

TEST_F(MainScene, OnlyTheLastDeathWinsAndOnlyTheFirstEndCounts) {
    GameLogic& logic = OpenAt(7, {pair});
    logic.StartAction();
    Enemy(1).live(0);
    EXPECT_TRUE(logic.isGame);
    Enemy(0).live(0);
    // The round is already won, so neither the player's death nor another StartAction may change
    // it. The camera stays with enemy 0, the last to die, and the level goes up by one, from 7 to
    // 8.
    logic.gamePlayer->mobParameter->live(0);
    logic.StartAction();
    EXPECT_FALSE(logic.isGame);
    EXPECT_TRUE(logic.isDoneTask);
    EXPECT_EQ(logic.cameraManager->followT, Enemy(0).camTargetT);

    logic.NextGameEvent();
    EXPECT_EQ(saves.save.level, 8);
    EXPECT_EQ(Header(), "Level 8");
}

TEST_F(MainScene, ABallThatLandsAfterThePlayerFellWinsOnlyIfHeIsRevived) {
    GameLogic& logic = OpenAt(7, {duel});
    logic.StartAction();
    logic.Failed();
    Enemy(0).live(0);
    EXPECT_FALSE(logic.isDoneTask);
    // Reviving checks the enemies again. With the only one dead, the round is won on the spot
    // instead of going on without an opponent.
    logic.Continue();
    EXPECT_FALSE(logic.isGame) << "there is no one left to fight";
    EXPECT_TRUE(logic.isDoneTask);
}

TEST_F(MainScene, ARevivedPlayerIsFreshAndHisEnemiesAreNot) {
    GameLogic& logic = OpenAt(1, {duel});
    logic.StartAction();
    Enemy(0).live(7);
    // A Ref turns false once its object is destroyed, which is how the test sees that the old
    // player is gone. The step after Continue gives the destruction time to happen.
    const Ref<Player> fallen = logic.gamePlayer;
    fallen->SetPosition({5, 5, 0});
    fallen->mobParameter->live(0);
    world.Run(1);
    logic.Continue();
    world.Step();
    EXPECT_FALSE(fallen);
    EXPECT_TRUE(logic.isGame && logic.isContinue);
    EXPECT_EQ(logic.gamePlayer->Live(), logic.gamePlayer->MaxLive());
    // The new player has already lived through one step, so the place is compared with some
    // tolerance.
    EXPECT_TRUE(Near(logic.GetPlayerTransform()->Position(), logic.gameLevel->spawnPlayerT->Position(), 0.05f));
    EXPECT_EQ(Enemy(0).live(), 7);
}

TEST_F(MainScene, WinningATutorialKeepsTheNumber) {
    GameLogic& logic = OpenAt(1, {{{"punk"}, "Level: {isTutorial: true}"}});
    EXPECT_EQ(Header(), "Tutorial");
    EXPECT_FALSE(logic.progressBar->node().IsActive());
    logic.StartAction();
    logic.Complete();
    // For an ordinary level this call would raise the number, as it does from 7 to 8 above.
    logic.NextGameEvent();
    EXPECT_EQ(logic.Level(), 1);
}

TEST_F(MainScene, ARatingIsAskedForAtItsLevelsAndThreeTimesAtMost) {
    // The first question comes at level 3 and the next ones every 5 levels: 3, 8 and 13. Level 18
    // would be the fourth and is passed over.
    GameLogic& logic = OpenAt(1, {duel});
    Quillo::RemoteConfigValues::Get().RateUs_screen_pop_after_level_X = 3;
    Quillo::RemoteConfigValues::Get().RateUs_screen_pop_every_Y_levels = 5;
    std::vector<int> askedAt;
    for (int level = 1; level <= 20; ++level) {
        logic.Level(level);
        int wentOn = 0;
        logic.ShowRateUs([&] { ++wentOn; });
        // No call yet means that the question is on the screen and holds the callback back until
        // it is closed. Either way the callback must come exactly once, or the game would hang or
        // move on twice.
        if (wentOn == 0) {
            askedAt.push_back(level);
            world.Run(0.5f);
            logic.currentRateUs->Deactive();
            world.Run(1);
        }
        EXPECT_EQ(wentOn, 1);
    }
    EXPECT_THAT(askedAt, testing::ElementsAre(3, 8, 13));
}

TEST(MainSceneAlone, GoesBackThroughTheBootScene) {
    const TestWorld world;
    // Scene 2 is loaded without the boot scene before it. One step later the boot scene, 1, is
    // current, and from there the main scene is reached again with a player in it.
    world->Get<SceneLoader>().LoadNow(2);
    world.Step();
    EXPECT_EQ(GameSceneManager::CurrentId(), 1);
    EXPECT_TRUE(world.RunUntil([] { return GameLogic::ins && GameLogic::ins->gamePlayer; }));
}

}  // namespace
}  // namespace vf

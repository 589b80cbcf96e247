// The way into training, its guide and its rounds, played by touches from the first scene on.

#include <gtest/gtest.h>

#include "combat/fighters/training_player.h"
#include "core/save/save_system.h"
#include "engine/canvas/label.h"
#include "game/main/game_logic.h"
#include "game/training/areas/interactive_area.h"
#include "game/training/guide/training_tutorial_manager.h"
#include "game/training/guide/tutorial_arrow_direction.h"
#include "game/training/levels/training_level.h"
#include "game/training/training_game_logic.h"
#include "game/training/training_ui_manager.h"
#include "game/tutorials/tutorial_hint.h"
#include "harness/training_course.h"
#include "ui/screens/header_panel.h"

namespace vf {
namespace {

using Step = TrainingTutorialManager::Step;

class TrainingScene : public testing::Test {
protected:
    // The level at which the campaign unlocks the training button; one level below it the button
    // must still be locked.
    static constexpr int kUnlockLevel = 3;

    static TrainingGameLogic& Logic() { return *TrainingGameLogic::ins; }
    static TrainingTutorialManager& Guide() { return *Logic().trainingTutorialManager; }
    static const std::string& Header() { return TrainingUIManager::ins->levelPanel->Name(); }

    void AwaitTraining() {
        // The controller can exist before its fighter does, so both are awaited. Logic()
        // dereferences ins, which is why ins is tested first.
        game.Await("the training scene", [] { return TrainingGameLogic::ins && Logic().gamePlayer; });
    }
    void TapTrainingButton() {
        campaign.ReachFight();
        game.Tap("SideButtons/Training");
        AwaitTraining();
    }
    void OpenTraining() {
        campaign.SkipToLevel(kUnlockLevel);
        TapTrainingButton();
    }
    // Fights until the count is reached, standing still for 0.3 s whenever the pilot cannot fight
    // on. The limit of 1000 turns keeps a stuck fight from hanging the run, and the assertion then
    // reports it.
    void BeatEnemies(int count) {
        course.pilot.StartLevel();
        for (int turns = 0; turns < 1000 && Logic().gameLevel->CountDeadEnemy() < count; ++turns) {
            if (!course.pilot.FightOn()) course.pilot.Stand(0.3f);
        }
        ASSERT_EQ(Logic().gameLevel->CountDeadEnemy(), count);
    }

    // Declared before the campaign and the course, which are both built on it.
    HeadlessGame game;
    Campaign campaign{game, 1};
    TrainingCourse course{game};
};

TEST_F(TrainingScene, TheButtonIsLockedUntilItsLevelAndThenAnnouncedOnce) {
    campaign.SkipToLevel(kUnlockLevel - 1);
    game.Tap("SideButtons/Training");
    game.Run(3);
    // The campaign's logic still being there shows that tapping the locked button did not change
    // the scene.
    ASSERT_TRUE(GameLogic::ins);
    EXPECT_TRUE(game.FindActive("Training/Lock"));
    EXPECT_FALSE(game.FindActive("Training/Badge"));

    GameLogic::ins->Level(kUnlockLevel);
    // The new level takes effect on the button after a restart, which also brings up the
    // announcement.
    game.Restart();
    game.Tap("TrainingPopUp/Train");
    AwaitTraining();
    course.Leave();
    game.Run(2);
    EXPECT_FALSE(game.FindActive("TrainingPopUp"));
    EXPECT_FALSE(game.FindActive("Training/Lock"));
    EXPECT_TRUE(game.FindActive("Training/Badge"));
}

TEST_F(TrainingScene, TheGuideLeadsThroughTheFirstVisitAndIsNotSeenAgain) {
    OpenTraining();
    EXPECT_EQ(Header(), "Tutorial");
    const TutorialHint& hint = *game.world().FindFirst<TutorialHint>();
    EXPECT_FALSE(hint.IsUnlock()) << "the guide does the showing on a first visit";
    std::vector<Step> saved;
    game.afterFrame = [&] {
        // Runs after each frame and keeps a step only when it differs from the last, so the list
        // shows the order without repeats.
        if (saved.empty() || saved.back() != Guide().DoneTutorial()) saved.push_back(Guide().DoneTutorial());
    };
    ASSERT_TRUE(course.PlayAttempt().isWon);
    EXPECT_EQ(Header(), "Training 1");
    ASSERT_TRUE(course.PlayAttempt().isWon);
    // The hook refers to a local of this test, while the game outlives the test body, so it is
    // removed here.
    game.afterFrame = nullptr;
    EXPECT_EQ(saved, (std::vector{Step::Attack, Step::Recovery, Step::Exchange, Step::Exit, Step::Finish, Step::Done}));
    EXPECT_EQ(Logic().gameLevel->CountDeadEnemy(), 0);
    EXPECT_TRUE(hint.IsUnlock()) << "the way-out note hands over to the hint";

    game.Restart();
    TapTrainingButton();
    EXPECT_EQ(Header(), "Training 2");
    EXPECT_FALSE(Guide().arrowDirection->Target());
    EXPECT_FALSE(game.FindActive("Task"));
}

TEST_F(TrainingScene, AFirstVisitWithTheShardsAlreadyEarnedIsSentToTheUpgrades) {
    campaign.SkipToLevel(kUnlockLevel);
    // Stored before training is entered, so the guide finds the shards already there when it picks
    // its first target.
    SaveSystem::ins->StoreNumber("training_shards", 1000);
    TapTrainingButton();
    EXPECT_EQ(Guide().arrowDirection->Target(), &Logic().gameLevel->characterUpgradeIA->node());
    EXPECT_EQ(game.FindActive("Task/Text")->Get<Label>()->text, Guide().upgradeParametersTaskText);
}

TEST_F(TrainingScene, TheDeadCountOutlivesARestartAndAKnockOut) {
    OpenTraining();
    BeatEnemies(2);
    game.Restart(600);
    TapTrainingButton();
    // The two kills come from the save, and the mission text shows them against the goal as 2/8.
    EXPECT_EQ(Logic().gameLevel->CountDeadEnemy(), 2);
    EXPECT_EQ(game.FindActive("Mission/Text")->Get<Label>()->text, "2/8");

    course.pilot.StartLevel();
    course.pilot.Visit(*Logic().gameLevel->node().Find("Upgrade"));
    // The sheet is opened on purpose before the knock-out, to prove below that it does not stay
    // open over the rebuilt level.
    game.Await("the upgrades", [&] { return game.FindActive("Upgrades/Sheet"); });
    const Ref<TrainingLevel> lost = Logic().gameLevel;
    Logic().gamePlayer->Dead();
    game.Await("the end screen", [&] { return game.FindActive("End/Failed"); });
    // The Ref turns false when the old level is destroyed. Until then Logic().gameLevel could
    // still be the lost one, and its count would prove nothing.
    game.Await("the level to be rebuilt", [&] { return !lost; });
    EXPECT_EQ(Header(), "Tutorial");
    EXPECT_EQ(Logic().gameLevel->CountDeadEnemy(), 2);
    EXPECT_FALSE(game.FindActive("Upgrades/Sheet"));
    course.pilot.StartLevel();
}

TEST_F(TrainingScene, TheFenceKeepsTheFighterOnTheIsland) {
    OpenTraining();
    course.pilot.StartLevel();
    const Vec2 middle = game.world().ScreenSize() / 2.0f;
    // Each direction is held for 5 s, long enough to run into the fence, and released before the
    // next begins.
    for (const Vec2& way : {Vec2{0, -1}, {1, -0.4f}, {1, 0.5f}, {0.3f, 1}, {-1, 0.6f}, {-1, -0.3f}}) {
        game.Press(middle);
        game.Step();
        game.MoveTo(middle + way * 200.0f);
        game.Run(5);
        game.Lift();
        game.Step();
        const Vec3 place = Logic().gamePlayer->node().Position();
        // The island is treated as an ellipse with half-axes 7 and 10.5, with 5% to spare: z 10.5
        // at x 0 gives 1 and passes, while z 11.1 gives about 1.06 and fails.
        EXPECT_LT(Length(Vec2{place.x / 7, place.z / 10.5f}), 1.05f);
        EXPECT_NEAR(place.y, 0, 0.5f);
    }
}

TEST_F(TrainingScene, TwentySwitchesLeaveNoObjectsOrListenersBehind) {
    campaign.SkipToLevel(kUnlockLevel);
    // One trip enters training, starts a level and returns to the campaign fight, then lets 2 s
    // pass before counting components in the scene and among the templates, and all event
    // listeners.
    const auto countAfterRoundTrip = [&] {
        TapTrainingButton();
        course.pilot.StartLevel();
        course.Leave();
        campaign.ReachFight();
        game.Run(2);
        const World& world = game.world();
        return std::array{world.SceneRoot().GetAllInChildren<Component>(true).size(),
                          world.TemplateRoot().GetAllInChildren<Component>(true).size(),
                          EventBase::TotalListenerCount()};
    };
    // The baseline is taken after a full trip, so things created once on first use do not count as
    // left behind. With the nine below and the last one, that makes eleven trips.
    const auto first = countAfterRoundTrip();
    for (int trip = 0; trip < 9; ++trip) countAfterRoundTrip();
    EXPECT_EQ(countAfterRoundTrip(), first);
}

}  // namespace
}  // namespace vf

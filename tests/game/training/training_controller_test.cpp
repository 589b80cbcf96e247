// The corners of the training scene that an ordinary visit does not reach.

#include <limits>

#include "core/camera/camera_manager.h"
#include "core/parameters/parameter.h"
#include "game/training/guide/training_tutorial_manager.h"
#include "game/training/levels/training_level_manager.h"
#include "game/training/pickups/currency_3d_unit.h"
#include "game/training/yard_test.h"

namespace vf {
namespace {

class TrainingController : public YardTest {
protected:
    static TrainingGameLogic& Logic() { return *TrainingGameLogic::ins; }
};

TEST_F(TrainingController, AbsurdSavedNumbersAreReadAsTheNearestSoundOnes) {
    using Step = TrainingTutorialManager::Step;
    // The saved number is written to both the level and the guide; nextLevel is the level after
    // one step forward.
    struct Case {
        double saved;
        int nextLevel;
        Step step;
    };
    Open();
    TrainingTutorialManager& guide = *Logic().trainingTutorialManager;
    // Negative numbers count as level 1, so the next is 2, and as the guide's first step. 1e300
    // must end one below the largest int rather than overflow, and puts the guide at Done.
    for (const Case& absurd : {Case{-1e300, 2, Step::Attack}, Case{-1, 2, Step::Attack}, Case{7, 8, Step::Done},
                               Case{1e300, std::numeric_limits<int>::max() - 1, Step::Done}}) {
        SCOPED_TRACE(absurd.saved);
        Logic().levelP->SetSave(absurd.saved);
        guide.parameter->SetSave(absurd.saved);
        Logic().ClickNextLevel();
        EXPECT_EQ(Logic().Level(), absurd.nextLevel);
        EXPECT_EQ(guide.DoneTutorial(), absurd.step);
    }
}

TEST_F(TrainingController, TheMenuCameraTurnsBackAtItsOwnPace) {
    Open();
    Node& rig = Logic().cameraManager->node();
    rig.Rotation(Euler(0, 40, 0));
    Logic().ClickNextLevel();
    // Right after the click more than half of the 40 degrees remain, so the camera has not snapped
    // round; 2 s later it has arrived.
    EXPECT_GT(Angle(rig.Forward(), kForward), 20);
    game.Run(2);
    EXPECT_LT(Angle(rig.Forward(), kForward), 1);
}

TEST_F(TrainingController, SteppingBackFromTheFirstLevelGoesRoundToTheLast) {
    Open();
    Logic().Level(1);
    Logic().ClickPrevLevel();
    EXPECT_EQ(Logic().Level(), Logic().levelManager->GetCountLevels());
}

TEST_F(TrainingController, ContinueReplacesTheFighterOnlyOnceTheLevelIsLost) {
    Open();
    Logic().StartLevel();
    // Held as a Ref because it turns false when the fighter is destroyed, which the last check
    // relies on.
    const Ref<TrainingPlayer> first = Logic().gamePlayer;
    // While the level is still running this must change nothing.
    Logic().Continue();
    ASSERT_EQ(Logic().gamePlayer.get(), first.get());

    first->Dead();
    ASSERT_FALSE(Logic().isGame);
    Logic().Continue();
    game.Step();
    EXPECT_TRUE(Logic().isGame);
    EXPECT_TRUE(Logic().gamePlayer);
    EXPECT_FALSE(first);
}

TEST_F(TrainingController, ALostLevelStaysLostWhateverIsPressedAfterwards) {
    Open();
    const int level = Logic().Level();
    Logic().StartLevel();
    Logic().gamePlayer->Dead();
    // The button is shown and pressed after the defeat; neither that nor the event below may count
    // the task as done or raise the level.
    Logic().ActiveButtonNextLevel(true);
    Logic().ClickButtonNextLevel();
    EXPECT_FALSE(Logic().isDoneTask);
    EXPECT_FALSE(Logic().buttonNextLevelGo->IsActive());
    Logic().NextGameEvent();
    EXPECT_EQ(Logic().Level(), level);
}

TEST_F(TrainingController, ASpringDropsOnePickupForEachInterval) {
    // Placed 40 units away so that the fighter does not collect the pickups and spoil the count.
    Open(
        "Spring: {extends: templates/training/shard_spring, position: [40, 0, 0], children: {Drop: {SpawnCoin: "
        "{timeSpawn: 2}}}}");
    const auto countPickups = [&] { return game.world().SceneRoot().GetAllInChildren<Currency3DUnit>(false).size(); };
    game.Await("the first pickup", [&] { return countPickups() > 0; });
    const size_t before = countPickups();
    // Counted from the first pickup, 5 s at one drop per 2 s give two more, at 2 s and 4 s.
    game.Run(5);
    EXPECT_EQ(countPickups(), before + 2);
}

}  // namespace
}  // namespace vf

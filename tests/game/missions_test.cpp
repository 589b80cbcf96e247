/*
 * Checks the mission tiles of the fight screen and the task tiles of the training mode without
 * playing a fight. The tests create tiles through the LevelMission panel, invoke the events
 * themselves in place of enemies, and read back labels, bar fills and marks. Training tasks are
 * placed from a template and driven by repeated Initialize calls with a current and a target
 * count. Where layout or removal matters, the world is stepped before anything is measured.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "game/missions/level_mission.h"
#include "game/missions/level_mission_count.h"
#include "game/missions/level_mission_unit.h"
#include "game/missions/training_level_mission_old.h"
#include "game/missions/training_level_mission_unit.h"
#include "support/main_screen.h"
#include "ui/hud/character_parameter_ui.h"

namespace vf {
namespace {

using Missions = MainScreen;

TEST_F(Missions, ABossTileFollowsItsBossUntilItIsToldToStop) {
    Event<> dead;
    Event<float> health, energy;
    LevelMission& panel = *ui.levelMission;
    LevelMissionUnit& tile = *panel.CreateMissionUnit(nullptr, &dead, &health, &energy, TypeMissionPanel::Boss);
    EXPECT_EQ(tile.node().Parent(), panel.missionBossUnitParent);
    health.Invoke(0.5f);
    energy.Invoke(0.25f);
    EXPECT_FALSE(tile.doneGo->IsActiveSelf());
    dead.Invoke();
    EXPECT_TRUE(tile.doneGo->IsActiveSelf());

    // After this call the events still exist and still fire, but the tile must no longer listen:
    // health goes to 1 while its bar stays at 0.5.
    tile.UnfollowHandlers();
    health.Invoke(1);
    EXPECT_EQ(tile.missionParameters[0].progressIm->fillAmount, 0.5f);
    EXPECT_EQ(tile.missionParameters[1].progressIm->fillAmount, 0.25f);
}

TEST_F(Missions, TheCounterCountsTheDeathsItWasGiven) {
    Event<> first, second;
    // A null event is skipped in the total, so three entries with one null give "0/2". An empty
    // list gives "0/0".
    const Label& text = *ui.levelMission->CreateMissionUnit(nullptr, {&first, nullptr, &second})->progressTextUI;
    EXPECT_EQ(text.text, "0/2");
    second.Invoke();
    EXPECT_EQ(text.text, "1/2");
    EXPECT_EQ(ui.levelMission->CreateMissionUnit(nullptr, {})->progressTextUI->text, "0/0");
}

TEST_F(Missions, ClearingThePanelSurvivesVanishedEnemiesAndSparesOtherListeners) {
    Event<> lasting;
    lasting.Add([] {});
    ui.levelMission->CreateMissionUnit(nullptr, &lasting, TypeMissionPanel::Count);
    // The temporary unique_ptr frees its event at the end of this statement, so the tile is left
    // following an event that is gone. Clearing the panel must cope with that.
    ui.levelMission->CreateMissionUnit(nullptr, std::make_unique<Event<>>().get(), TypeMissionPanel::Default);
    ui.levelMission->DestroyMissionUnit();
    world.Step();
    EXPECT_EQ(ui.levelMission->missionDefaultUnitParent->ChildCount(), 0);
    // The one listener left is the empty lambda added by the test: the tile took away its own and
    // nothing else.
    EXPECT_EQ(lasting.ListenerCount(), 1u);
}

TEST_F(Missions, TheFullestPanelOverlapsNeitherItselfNorThePlayersBars) {
    ui.Game();
    ui.levelMission->CreateMissionUnit(nullptr, nullptr, nullptr, nullptr, TypeMissionPanel::Boss);
    for (int i = 0; i < 9; ++i) ui.levelMission->CreateMissionUnit(nullptr, nullptr, TypeMissionPanel::Default);
    world.Step();
    // The energy bar goes in first, and each tile joins the list after its check, so a tile is
    // compared with the bar and with the tiles before it.
    std::vector<Area> taken{UiRect::ScreenAreaOf(ui.playerParameterUI->energyIm->node())};
    for (const auto& tile : ui.levelMission->missionUnits) {
        // Shrinking by half a unit lets neighbours share an edge, or differ by rounding, without
        // counting as an overlap. A tile equal to its intersection with the screen lies wholly
        // inside it.
        const Area area = UiRect::ScreenAreaOf(tile->node()).Grown(-0.5f);
        EXPECT_EQ(area.Intersection({{}, world->ScreenSize()}), area);
        for (const Area& other : taken) EXPECT_FALSE(area.Overlaps(other));
        taken.push_back(area);
    }
}

TEST_F(Missions, ATrainingTaskCountsUpAndThenShowsItsMark) {
    auto& task = Place<TrainingLevelMissionOld>("extends: templates/ui/missions/training_task");
    task.Initialize(5, 20'000, nullptr);
    EXPECT_EQ(task.mainTextUI->text, "5/20K");
    task.Initialize(1, 4, nullptr);
    // One of four fills a quarter of the bar: 504 / 4 = 126.
    EXPECT_FLOAT_EQ(task.progressRt->Width(), 126);
    EXPECT_FALSE(task.completeIconGo->IsActive());

    // A target of zero counts as complete, with a full bar, instead of leading to a division by
    // zero.
    task.Initialize(0, 0, nullptr);
    EXPECT_EQ(task.mainTextUI->text, task.completeText);
    EXPECT_FLOAT_EQ(task.progressRt->Width(), 504);
    EXPECT_TRUE(task.completeIconGo->IsActive() && !task.iconGo->IsActive());
}

TEST_F(Missions, ATaskWithALastStepAsksForItBeforeItIsFinished) {
    auto& task = Place<TrainingLevelMissionUnit>(R"(
        Label: {}
        TrainingLevelMissionUnit: {mainTextUI: ., iconGo: ./Icon, bgGo: ./Back, progressGo: ./Bar, progressRt: ./Bar,
                                   progressText: "{0} of {1}", prefinishText: Go back, finishText: Done}
        children: {Icon: {}, Back: {}, Bar: {UiRect: {}}})");
    // Joins the label and the names of the active children into one string, so a single comparison
    // also catches a part that should have been hidden.
    const auto shown = [&] {
        std::string text = task.mainTextUI->text;
        for (const auto& child : task.node().Children()) text += child->IsActive() ? ", " + child->Name() : "";
        return text;
    };
    task.Initialize(1, 2, nullptr);
    EXPECT_EQ(shown(), "1 of 2, Icon, Bar");
    // Reaching the target only swaps in the prefinish text and hides the bar. The finished look
    // waits for SetFinish.
    task.Initialize(2, 2, nullptr);
    EXPECT_EQ(shown(), "Go back, Icon");
    task.SetFinish();
    EXPECT_EQ(shown(), "Done, Back");
}

}  // namespace
}  // namespace vf

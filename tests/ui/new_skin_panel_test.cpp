/*
 * Plays wins into the panel that unlocks a skin step by step, and checks when it closes by itself,
 * when it waits for a video and what it stores. The fixture opens the main scene first, because
 * the panel is hung under the UIManager found there. Each test calls Place once with its own
 * settings, then shows the panel through Win or Active, while two handlers count closings and
 * unlocks for the whole test.
 */
#include "core/shop/shop_parameter_data.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "game/main/ui_manager.h"
#include "services/adverts/alarm_ui_manager.h"
#include "support/main_scene.h"
#include "support/touch.h"
#include "ui/rewards/unlock_shop_parameter_manager.h"

namespace vf {
namespace {

class NewSkinPanel : public testing::Test {
protected:
    NewSkinPanel() { OpenMainScene(world, {{.enemies = {"punk"}, .overrides = ""}}); }

    /// The game's panel with one skin to earn, in steps of 25 out of 100.
    void Place(int videos, int unlockProgressValid) {
        panel = &world.Spawn<UnlockShopParameterManager>(
            Concat("extends: templates/ui/rewards/new_skin\nUnlockShopParameterManager: {unlockProgressValid: ",
                   unlockProgressValid,
                   ", parameters: [{id: prize, unlockProgress: 100, unlockStep: 25, unlockViewAds: ", videos, "}]}"),
            UIManager::ins->OtherParent());
        panel->onDeactiveEvent.Add([this] { ++closings; });
        panel->onUnlockParameter.Add([this](ShopParameterData*) { ++unlocks; });
    }

    /// What it shows once a win's step has played.
    std::string Win() const {
        // Four seconds cover the counting and, where nothing holds the panel open, its closing
        // too, so a test may look at the closings right after a win.
        panel->Active();
        world.Run(4);
        return panel->progressTextUi->text;
    }

    bool IsSavedAsUnlocked() const {
        // GetSave comes first so that IsAllUnlock answers for the stored state. This acts on the
        // panel's own parameter, although the helper is const.
        panel->currentParameter->GetSave();
        return panel->currentParameter->IsAllUnlock();
    }

    TestWorld world;
    Ref<UnlockShopParameterManager> panel;
    int closings = 0;
    int unlocks = 0;
};

TEST_F(NewSkinPanel, ClosesByItselfUntilOnlyVideosAreMissingAndThenWaitsForEach) {
    Place(2, 0);
    for (const char* shown : {"25%", "50%", "75%", "100%"}) EXPECT_EQ(Win(), shown);
    // The wins that end at 25%, 50% and 75% close the panel. The one that reaches 100% leaves it
    // open, because two videos are still owed.
    EXPECT_EQ(closings, 3);

    // The unwatched video must not count, so the button is still offered and the skin still locked
    // before the third round. Only the second watched video unlocks it.
    for (const bool isWatched : {false, true, true}) {
        EXPECT_TRUE(panel->ulockNowButtonGo->IsActive());
        EXPECT_FALSE(IsSavedAsUnlocked());
        panel->UnlockNowEvent(isWatched);
        world.Run(2);
    }
    EXPECT_TRUE(IsSavedAsUnlocked());
    EXPECT_EQ(closings, 4);
    EXPECT_EQ(unlocks, 1);

    panel->Active();
    EXPECT_EQ(closings, 5) << "with nothing left to earn it is done at once";
}

TEST_F(NewSkinPanel, TheLastPointsCanBeKeptForTheVideo) {
    Place(0, 10);
    // It takes a fifth win to show 100%, and that one neither closes the panel nor unlocks the
    // skin, although no videos are demanded here.
    for (const char* shown : {"24%", "49%", "73%", "98%", "100%"}) EXPECT_EQ(Win(), shown);
    EXPECT_EQ(closings, 4);
    EXPECT_FALSE(IsSavedAsUnlocked());

    panel->UnlockNowEvent(true);
    EXPECT_TRUE(IsSavedAsUnlocked());
    EXPECT_EQ(panel->progressTextUi->text, "100%");
}

TEST_F(NewSkinPanel, TakesNoOrdersWhileAStepPlays) {
    Place(0, 0);
    panel->Active();
    // Waiting until the count has passed 5 makes sure that the three calls below arrive in the
    // middle of the step. If one were obeyed, the text would go beyond 25% or a second closing
    // would be counted.
    ASSERT_TRUE(world.RunUntil([&] { return panel->currentParameter->Progress > 5; }));
    panel->Active();
    panel->AddUnlockParameter(TypeAddUnlcok::Ad);
    panel->ClickButtonNext();
    world.Run(4);
    EXPECT_EQ(panel->progressTextUi->text, "25%");
    EXPECT_EQ(closings, 1);
}

TEST_F(NewSkinPanel, WhileItLingersAfterAStepBothVideosAreOfferedAndSayThatNoneIsToBeHad) {
    Place(0, 0);
    for (const char* offer : {"SkinNow", "MoreProgress"}) {
        panel->Active();
        world.Step();
        // Read after a single frame, while the count still stands at its start, so the goal is 25
        // in the first round and 50 in the second. A later reading would set it too high.
        const int progress = panel->currentParameter->Progress + 25;
        ASSERT_TRUE(world.RunUntil([&] {
            return panel->currentParameter->Progress == progress && !panel->isAddUnlockAnim() &&
                   panel->addUnlockButtonGo->IsActive();
        })) << offer;
        // The button is tapped only after it has been up for longer than kSightSeconds.
        world.Run(Button::kSightSeconds + 0.05f);
        Node& button = *panel->addUnlockButtonGo->Find(offer);
        Tap(world, button);
        EXPECT_TRUE(AlarmUIManager::ins->noInternetAlarmGo->IsActive()) << offer;
        EXPECT_EQ(panel->currentParameter->Progress, progress) << offer;
        world.Run(4);
        EXPECT_FALSE(panel->addUnlockButtonGo->IsActive()) << offer;
    }
    EXPECT_EQ(closings, 2);
}

}  // namespace
}  // namespace vf

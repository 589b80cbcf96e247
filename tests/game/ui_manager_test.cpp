/*
 * Drives the UI manager in the main scene and judges it from outside: which roots are active,
 * which element lies at a point, what a tap reaches and which haptic pulses arrive. The fixture
 * counts the transition's covering events, so that a test can tell one change of screen from
 * several. Transitions and delayed buttons need simulated time, so the tests run the world before
 * they look.
 */
#include <gmock/gmock.h>

#include "core/relays/anim_event.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/system/haptics.h"
#include "support/main_screen.h"
#include "ui/screens/end_level_header.h"
#include "ui/screens/header_panel.h"
#include "ui/screens/transition_ui.h"

namespace vf {
namespace {

class Screens : public MainScreen {
protected:
    Screens() {
        // Subscribed before any test body runs, so no covering is missed.
        ui.transition->node().Get<AnimEvent>()->event1.Add([this] { ++coverings; });
    }

    int coverings = 0;
};

TEST_F(Screens, EachStateShowsItsOwnRootAndOnlyTheEndScreensStopTouches) {
    struct Case {
        void (UIManager::*show)();
        Node* root;
    };
    // The end screen stands between the others, so each state has to clear away what the one
    // before it left. Both outcomes of a level share one root.
    const Case cases[] = {{&UIManager::Game, ui.gameGo},
                          {&UIManager::EndLevelFailed, ui.endGameGo},
                          {&UIManager::MainMenu, ui.mainMenuGo},
                          {&UIManager::EndLevelCompleted, ui.endGameGo}};
    for (const Case& c : cases) {
        std::invoke(c.show, ui);
        world.Run(0.5f);
        for (const Node* root : {ui.mainMenuGo, ui.gameGo, ui.endGameGo}) EXPECT_EQ(root->IsActive(), root == c.root);
        EXPECT_EQ(ui.levelPanel->ActivePanel(), c.root != ui.endGameGo);
        EXPECT_EQ(ui.levelPanel->GamePanel(), c.root == ui.gameGo);
        // A point in the open middle of the screen: an element is found there only while an end
        // screen is up, so touches reach the game in the other states.
        EXPECT_EQ(world->Get<CanvasSystem>().ElementAt({270, 480}) != nullptr, c.root == ui.endGameGo);
    }
}

TEST_F(Screens, AFailedLevelCanBeLeftOnceHoweverOftenThePlayerTaps) {
    ui.EndLevelFailed();
    world.Run(1);
    const Vec2 button = ScreenCenter(*ui.node().Find("$NoThanks"));
    // Keeps tapping while the transition is already under way; a button that still answered would
    // start it again and raise the count above one.
    for (int i = 0; i < 40; ++i) Tap(world, button);
    EXPECT_EQ(coverings, 1);
}

TEST_F(Screens, WithoutAVideoTheReviveRaisesTheAlarmAndOffersAnotherTry) {
    world.Spawn("extends: templates/services/adverts");
    std::vector<HapticPreset> pulses;
    world->Get<Haptics>().motor = [&](HapticPreset pulse) { pulses.push_back(pulse); };
    ui.EndLevelFailed();
    world.Run(1);
    EXPECT_FALSE(ui.buttonTryAgainGo->IsActive());

    Tap(world, *ui.node().Find("$Revive"));
    EXPECT_THAT(pulses, testing::Contains(HapticPreset::Failure));
    EXPECT_TRUE(ui.ohhnooGo->IsActive());
    world.Run(5);
    // Being active is not enough: the button must also be what a tap at its centre reaches, with
    // nothing lying over it.
    EXPECT_EQ(world->Get<CanvasSystem>().HandlerAt(ScreenCenter(*ui.buttonTryAgainGo)), ui.buttonTryAgainGo);
}

TEST_F(Screens, TheTransitionBlocksUntilItIsPlayedOutAndThenRunsItsLastEndActionOnce) {
    std::string ran;
    TransitionUI& transition = *ui.transition;
    transition.SetEndAction([&] { ran += "first"; });
    // Replaces the first action instead of joining it, which is why only "second" is ever
    // recorded.
    transition.SetEndAction([&] { ran += "second"; });
    // With game time at a tenth of its pace, two seconds of running amount to 0.2 game seconds,
    // yet the covering must still be reached.
    Time::Scale(0.1f);
    transition.PlayIn();
    world.Run(2);
    EXPECT_EQ(coverings, 1);
    EXPECT_TRUE(world->Get<CanvasSystem>().ElementAt({270, 480}));

    transition.PlayOut(0.1f);
    world.Run(0.9f);
    // The action waits for the end of the way out: it has not run after 0.9 seconds, but has after
    // 1.9, when touches pass again.
    EXPECT_EQ(ran, "");
    world.Run(1);
    EXPECT_EQ(ran, "second");
    EXPECT_FALSE(world->Get<CanvasSystem>().ElementAt({270, 480}));

    // A further round covers the screen again but leaves the text alone, so the action was
    // forgotten once it had run.
    transition.Play();
    world.Run(2);
    EXPECT_EQ(coverings, 2);
    EXPECT_EQ(ran, "second");
}

TEST_F(Screens, TheBannerTellsAWinFromALoss) {
    EndLevelHeader& banner = *ui.endLevelPanel;
    banner.ActivePanel("Boss", true);
    EXPECT_EQ(banner.headerTextUI->text, "Boss\nCompleted");
    banner.ActivePanel("Level 3", false);
    EXPECT_EQ(banner.headerTextUI->text, "Level 3\nFailed");
    EXPECT_EQ(banner.panelsBgIm[0]->color, banner.failedBgCol);
}

TEST_F(Screens, AnUnknownPulseNameGivesALightOne) {
    std::vector<HapticPreset> pulses;
    world->Get<Haptics>().motor = [&](HapticPreset pulse) { pulses.push_back(pulse); };
    // Names are matched with their case: "heavy" is not "Heavy" and so falls back to the light
    // pulse.
    for (const char* name : {"Heavy", "Selection", "heavy"}) ui.Haptic(name);
    EXPECT_THAT(pulses, testing::ElementsAre(HapticPreset::Heavy, HapticPreset::Selection, HapticPreset::Light));
}

}  // namespace
}  // namespace vf

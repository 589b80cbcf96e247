/*
 * Drives the pop-ups through their click methods and checks which handlers run, how often and in
 * what order. Note and NoteAnswer build handlers that append a word to one shared list, so
 * comparing that list covers both order and repetition. Time passes only through world.Run, which
 * is how countdowns, closings and fades are brought to the moment of interest.
 */
#include <gmock/gmock.h>

#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "support/main_screen.h"
#include "ui/popups/button_skip_anim.h"
#include "ui/popups/pop_up_full_screen.h"
#include "ui/popups/pop_up_panel.h"
#include "ui/popups/pop_up_panel2.h"

namespace vf {
namespace {

using testing::ElementsAre;

/// No services run, so no video is ever ready.
class PopUps : public MainScreen {
protected:
    std::function<void()> Note(const std::string& what) {
        // The text is copied into the handler but the fixture is captured by pointer, so a handler
        // must not run after its test has ended.
        return [this, what] { heard.push_back(what); };
    }
    OfferPopUp::AnswerHandler NoteAnswer() {
        return [this](bool isAccepted) { heard.emplace_back(isAccepted ? "yes" : "no"); };
    }
    PopUpPanel& Ask(float countdown) {
        ui.popUpPanel->Active("", "", nullptr, "", "", "offer", NoteAnswer(), Note("closed"), countdown);
        return *ui.popUpPanel;
    }

    std::vector<std::string> heard;
};

TEST_F(PopUps, ACountdownStartsOverAfterAFailedVideoAndThenDeclinesOnce) {
    PopUpPanel& question = Ask(5);
    float left = 0;
    question.OnChangeTimeTimer.Add([&](float share) { left = share; });
    world.Run(4);
    // The handler receives the share that remains: 4 of 5 seconds are gone, which leaves 0.2.
    EXPECT_NEAR(left, 0.2f, 0.01f);

    question.ClickButtonRv(true);
    // The failed video restarts the full 5 seconds. Nothing may be heard after 4.9 of them, and
    // the further 0.2 takes the countdown over its end.
    world.Run(4.9f);
    EXPECT_THAT(heard, ElementsAre());
    world.Run(0.2f);
    // The countdown has already answered, so this click must not add a second answer. The panel
    // stays open until Deactive.
    question.ClickButton();
    EXPECT_TRUE(question.IsActivePanel());

    question.Deactive();
    world.Run(1);
    EXPECT_THAT(heard, ElementsAre("no", "closed"));
    EXPECT_FALSE(question.node().IsActive());
}

TEST_F(PopUps, AQuestionWithoutACountdownWaitsUntilItsVideoFails) {
    PopUpPanel& question = Ask(0);
    // Minus one is no possible share, so finding 0 at the end proves that the handler was called.
    float left = -1;
    question.OnChangeTimeTimer.Add([&](float share) { left = share; });
    world.Run(10);
    EXPECT_THAT(heard, ElementsAre());
    question.ClickButtonRv(true);
    EXPECT_THAT(heard, ElementsAre("no"));
    EXPECT_EQ(left, 0);
}

TEST_F(PopUps, ATimedOfferShowsWholeMinutesAndClosesOnItsAnswer) {
    auto& offer = Place<PopUpPanel2>("extends: templates/ui/popups/timed_offer");
    offer.Active("", "", nullptr, 150, "", "offer", NoteAnswer(), Note("closed"));
    world.Run(1);
    // After one second 149 remain, and the started minute is dropped: 149 / 60 gives 2.
    EXPECT_EQ(offer.timeTextUI->text, "2 min");
    offer.ClickButtonRv();
    EXPECT_TRUE(offer.buttonRvGo->IsActive());
    offer.ClickButtonAction(true);
    world.Run(1);

    // A time of 0 hides the clock. The closing handler is null this time, so the second offer adds
    // only its answer to the list.
    offer.Active("", "", nullptr, 0, "", "offer", NoteAnswer(), nullptr);
    world.Run(1);
    EXPECT_FALSE(offer.timeGo->IsActive());
    offer.ClickButtonClose();
    world.Run(1);
    EXPECT_THAT(heard, ElementsAre("yes", "closed", "no"));
    EXPECT_FALSE(offer.node().IsActive());
}

TEST_F(PopUps, AChoiceRunsEachHandlerOnceAndKeepsThoseThatAreNotReplaced) {
    auto& choice = Place<PopUpFullScreen>("extends: templates/ui/popups/two_choices");
    choice.Active("", "", "", Note("replaced"), Note("second"), Note("closed"));
    // Null leaves the earlier handler in place, so "second" and "closed" survive while "replaced"
    // is lost.
    choice.Active("", "", "", Note("first"), nullptr, nullptr);
    // The second round must add nothing, because each handler is dropped once it has run.
    for (int round = 0; round < 2; ++round) {
        choice.ClickButton1();
        choice.ClickButton2();
        choice.Deactive();
    }
    EXPECT_THAT(heard, ElementsAre("first", "second", "closed"));
}

TEST_F(PopUps, TheSkipButtonFadesInLateEachTimeItIsShown) {
    auto& skip = Place<ButtonSkipAnim>("extends: templates/ui/popups/skip_button");
    for (int showing = 0; showing < 2; ++showing) {
        // Stops 0.1 seconds before the fade begins. The next run ends 0.1 seconds after the fade
        // is over, so colour and position must have landed exactly on their final values.
        world.Run(skip.delay - 0.1f);
        EXPECT_EQ(skip.headerTextUI->color.a, 0);
        world.Run(skip.timeAnim + 0.2f);
        EXPECT_EQ(skip.headerTextUI->color.a, 1);
        EXPECT_EQ(skip.panelRt->AnchoredPosition(), skip.endPos);
        // Hiding and showing the node has to rewind the fade, or the next round would find the
        // text opaque from the start.
        skip.node().SetActive(false);
        skip.node().SetActive(true);
    }
}

}  // namespace
}  // namespace vf

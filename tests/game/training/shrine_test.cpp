/*
 * Plays the shrine's ceremony from the paid pad through the choice of a wish to its reward. Most
 * tests fill the deposit directly, wait for the choice to open and press one of its two buttons,
 * the first granting cash and the second a power level. The ceremony must grant a wish once,
 * survive an ending at any tested moment and leave the screen unlocked.
 */
#include "core/stats/idle_parameter_data.h"
#include "engine/canvas/label.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/training/yard_test.h"
#include "ui/popups/pop_up_full_screen.h"

namespace vf {
namespace {

// Fills the deposit without using the wallet or any coins, then buys, since raising the count is
// not itself the purchase.
void PayInFull(BuyInteractiveAreaItem& pad) {
    pad.CountCurrency(pad.Price());
    pad.Buy();
}

int StoredPowerLevel() {
    IdleParameterData& power = *TrainingYard::Shrine().upgradeParameter;
    // Reloads the parameter first, so the result is the level that was saved and not one held in
    // memory.
    power.GetSave();
    return power.Level();
}

using Shrine = YardTest;

TEST_F(Shrine, GrantsOneWishHoweverOftenThePaidPadIsEntered) {
    Open();
    ShrinePad().CountCurrency(ShrinePad().Price());
    StandAt("Shrine/Pad");
    game.Run(1);
    // Leaves and re-enters while the ceremony may already be under way; the paid deposit must not
    // start a second one.
    StepAside();
    StandAt("Shrine/Pad");
    game.Await("the choice", [] { return Yard::Shrine().currentPopUP != nullptr; });
    Yard::Shrine().currentPopUP->ClickButton1();

    // RunUntil returns false when 4 s pass without another choice.
    EXPECT_FALSE(game.RunUntil([] { return Yard::Shrine().currentPopUP != nullptr; }, 4));
    EXPECT_EQ(Yard::Cash().Value(), Yard::Shrine().addMoney);
}

TEST_F(Shrine, BreaksTheLinesOfEveryTextOfItsChoice) {
    Open(
        "Shrine: {ChoiseOfDesire: {headerPopUpText: 'Make{0}a wish', button1PopUpText: 'Cash{0}+60', "
        "button2PopUpText: 'Power{0}+1'}}");
    PayInFull(ShrinePad());
    game.Await("the choice", [] { return Yard::Shrine().currentPopUP != nullptr; });
    const PopUpFullScreen& choice = *Yard::Shrine().currentPopUP;
    EXPECT_EQ(choice.headerTextUI->text, "Make\n\ra wish");
    EXPECT_EQ(choice.button1TextUI->text, "Cash\n\r+60");
    EXPECT_EQ(choice.button2TextUI->text, "Power\n\r+1");
}

TEST_F(Shrine, RestartsItsFlashForEveryCoin) {
    Open("Shrine: {ChoiseOfDesire: {lightTime: 1}}");
    const auto flash = [] { return Yard::Shrine().gemMr->DrawnMaterial().GetFloat("_IntensityFillColor"); };
    Yard::Shrine().LightColor();
    game.Run(0.75f);
    Yard::Shrine().LightColor();
    game.Run(0.5f);
    // Half a second into the restarted 1 s flash. Without the restart 1.25 s would have passed and
    // the flash would be over.
    EXPECT_NEAR(flash(), 0.5f, 0.03f);
    game.Run(0.6f);
    EXPECT_EQ(flash(), 0);
}

using ShrineCeremony = YardEndingTest;

TEST_P(ShrineCeremony, BeforeTheChoiceKeepsThePayment) {
    Open();
    PayInFull(ShrinePad());
    game.Await("the choice", [&] { return game.FindTappable("two_choices/First"); });

    End(GetParam());
    EXPECT_FALSE(game.FindActive("two_choices"));
    StandAt("Shrine/Pad");
    // The choice had been opened but not answered, so the pad must offer it again without a new
    // payment.
    game.Await("the choice again", [&] { return game.FindTappable("two_choices/First"); });
}

TEST_P(ShrineCeremony, AfterTheChoiceStillGrantsItOnceAndUnlocksTheScreen) {
    Open();
    int wishes = 0;
    // Before the reward is due, and in the middle of its show.
    for (const float seconds : {0.1f, 0.7f}) {
        for (const auto choose : {&PopUpFullScreen::ClickButton1, &PopUpFullScreen::ClickButton2}) {
            PayInFull(ShrinePad());
            game.Await("the choice", [] { return Yard::Shrine().currentPopUP != nullptr; });
            (*Yard::Shrine().currentPopUP.*choose)();
            game.Run(seconds);
            ASSERT_TRUE(IsLocked());
            End(GetParam());
            game.Run(2);
            EXPECT_FALSE(IsLocked());
            EXPECT_FALSE(game.FindActive("stat_card"));
        }
        ++wishes;
        EXPECT_EQ(Yard::Cash().Value(), static_cast<float>(wishes) * Yard::Shrine().addMoney);
        EXPECT_EQ(StoredPowerLevel(), 1 + wishes);
    }
}

INSTANTIATE_TEST_SUITE_P(CutShort, ShrineCeremony, kEveryEnding, EndingName);

}  // namespace
}  // namespace vf

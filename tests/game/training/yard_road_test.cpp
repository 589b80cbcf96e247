/*
 * Plays whole visits to the yard with a pilot that walks and taps as a player would. Each test
 * arrives with a number of shards, walks to the shrine, the exchanger or the booster and answers
 * what opens there. Restarts in between check that deposits, gems on the tray and granted wishes
 * are kept.
 */
#include "engine/canvas/image.h"
#include "game/training/boosters/booster_unit_ui.h"
#include "game/training/pickups/add_item_booster_unit.h"
#include "game/training/yard_test.h"
#include "harness/training_pilot.h"

namespace vf {
namespace {

/// Played by the joystick and the buttons alone, with the shipped prices.
class YardRoad : public YardTest {
protected:
    void Arrive(double shards) {
        Open();
        Yard::Shards().SetValue(shards);
        pilot.StartLevel();
    }
    // After the restart the level has to be started again before the pilot can walk.
    void QuitAndReturn() {
        yard->Restart();
        pilot.StartLevel();
    }
    void WalkTo(std::string_view place) { pilot.WalkTo(Yard::Place(place).Position()); }
    // Works through one choice of the shrine, from a button that must lock the screen at once to
    // the end of the reward. The further 2 s let the ceremony finish before the fighter walks on.
    void Wish(std::string_view button) {
        game.Tap(Concat("two_choices/", button));
        ASSERT_TRUE(IsLocked());
        game.Await(
            "the shrine's reward", [] { return !IsLocked(); }, 10);
        game.Run(2);
    }

    TrainingPilot pilot{game};
};

TEST_F(YardRoad, APaymentBrokenOffByQuittingIsFinishedLater) {
    Arrive(50);
    WalkTo("Shrine/Pad");
    game.Await(
        "a part of the price", [] { return ShrinePad().CountCurrency() >= 4; }, 5);
    const double left = Yard::Shards().Value();
    // Requires coins in the air at the moment of quitting. With 44 left and 4 deposited, for
    // example, 2 are flying, and the deposit must read 6 after the return.
    ASSERT_LT(ShrinePad().CountCurrency(), 50 - left) << "no coin is in the air";

    QuitAndReturn();
    EXPECT_EQ(ShrinePad().CountCurrency(), 50 - left);
    WalkTo("Shrine/Pad");
    Wish("First");
    // The two visits together cost exactly one price, whatever the first had already paid.
    EXPECT_EQ(Yard::Shards().Value(), 50 - ShrinePad().Price());
}

TEST_F(YardRoad, GemsLeftOnTheTrayAreThereAfterARestart) {
    Arrive(50);
    // Kept as a number, since the yard is restarted before it is compared.
    const int price = Yard::Exchanger().Price();
    WalkTo("Exchanger/Pad");
    game.Await(
        "the gems", [] { return Yard::Exchanger().currentOutCU != nullptr; }, 5);

    QuitAndReturn();
    ASSERT_TRUE(Yard::Exchanger().currentOutCU);
    WalkTo("Exchanger/Tray");
    game.Run(1);
    EXPECT_EQ(Yard::Gems().Value(), Yard::Exchanger().countCurencyOutExchange);
    EXPECT_EQ(Yard::Shards().Value(), 50 - price);

    // With the tray emptied the exchanger accepts a second payment, so the wallet ends two prices
    // down.
    WalkTo("Exchanger/Pad");
    game.Await(
        "more gems", [] { return Yard::Exchanger().currentOutCU != nullptr; }, 5);
    EXPECT_EQ(Yard::Shards().Value(), 50 - 2 * price);
}

TEST_F(YardRoad, TheShrineGrantsCashAndThenPowerThatBothLast) {
    Arrive(50);
    const double power = Yard::Player().Power();
    WalkTo("Shrine/Pad");
    Wish("First");
    EXPECT_EQ(Yard::Player().Power(), power);
    EXPECT_TRUE(ShrinePad().IsActiveBanner());

    // The fighter leaves the pad first, so that walking back counts as a new visit and pays for a
    // second wish.
    WalkTo("Start");
    WalkTo("Shrine/Pad");
    Wish("Second");
    const double raised = Yard::Player().Power();
    EXPECT_GT(raised, power);

    QuitAndReturn();
    EXPECT_EQ(Yard::Player().Power(), raised);
    // Two wishes were paid for, but cash was granted once, because the second went into power.
    EXPECT_EQ(Yard::Cash().Value(), Yard::Shrine().addMoney);
    EXPECT_EQ(Yard::Shards().Value(), 50 - 2 * ShrinePad().Price());
    EXPECT_EQ(ShrinePad().CountCurrency(), 0);
}

TEST_F(YardRoad, ABoosterIsDeclinedThenTakenRunsOutAndIsOfferedAgain) {
    Arrive(0);
    const float plain = Yard::Player().Damage();
    const auto walkIntoOffer = [this] {
        // Returning to the start first makes every approach enter the pickup from outside.
        WalkTo("Start");
        yard->WalkIntoOffer();
    };
    walkIntoOffer();
    game.Tap("timed_offer/Close");
    game.Run(2);
    EXPECT_EQ(Yard::Player().Damage(), plain);

    walkIntoOffer();
    game.Tap("timed_offer/Accept");
    game.Await(
        "the booster", [&] { return Yard::Player().Damage() == 2 * plain; }, 15);
    EXPECT_FALSE(Yard::BoosterPickup().node().IsActive());
    game.Run(30);
    const Ref<BoosterUnitUI> dial = game.world().FindFirst<BoosterUnitUI>();
    // Half the dial after 30 s means a booster of 60 s, so the 30 s run below brings it to its
    // end.
    EXPECT_NEAR(dial->progressIm->fillAmount, 0.5f, 0.01f);

    WalkTo("Start");
    game.Run(30);
    EXPECT_EQ(Yard::Player().Damage(), plain);
    // The dial is destroyed along with the booster, which empties this Ref.
    EXPECT_FALSE(dial);
    walkIntoOffer();
    game.Await(
        "the offer again", [this] { return game.FindTappable("timed_offer/Accept"); }, 3);
}

}  // namespace
}  // namespace vf

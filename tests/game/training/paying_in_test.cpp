/*
 * Follows shards and gems through the shrine's pad and the exchanger: out of the wallet, through
 * the air as coins, and into a deposit or back to the wallet. Tests set the wallet, stand the
 * fighter on a pad for a chosen time and compare wallet and deposit. The sum of the two must be
 * kept even when a level or scene ends with coins in flight. Other tests cover coin sizes, missing
 * remote prices and damaged saved deposits.
 */
#include "core/save/save_system.h"
#include "engine/canvas/label.h"
#include "game/training/pickups/currency_3d_unit.h"
#include "game/training/yard_test.h"

namespace vf {
namespace {

// One row of the table: coins lists the expected size of every coin in order, and purchases is how
// often OnBuy must fire.
struct Payment {
    const char* name;
    int price;
    double wallet;
    std::vector<double> coins;
    int purchases;
};

class PayingIn : public YardTest, public testing::WithParamInterface<Payment> {};

TEST_P(PayingIn, SendsCoinsSizedByTheWalletAndNeverMoreThanIsOwed) {
    const Payment& payment = GetParam();
    Open(Concat("Shrine: {BuyInteractiveAreaItem: {price: ", payment.price,
                ", timeExchange: 2, timeCreateCoinUnit: 0.1, amountExchangeRange: [1, 20]}}"));
    Yard::Shards().SetValue(payment.wallet);
    std::vector<double> coins;
    double paid = 0;
    int purchases = 0;
    ShrinePad().OnGetCurrencyUnit.Add([&] {
        // The event passes no amount, so a coin's size is the growth of the deposit since the last
        // one. This relies on the deposit being raised before the event.
        coins.push_back(ShrinePad().CountCurrency() - paid);
        paid += coins.back();
    });
    ShrinePad().OnBuy.Add([&] { ++purchases; });

    StandAt("Shrine/Pad");
    game.Run(3);

    EXPECT_EQ(coins, payment.coins);
    EXPECT_EQ(Yard::Shards().Value(), payment.wallet - paid);
    EXPECT_EQ(purchases, payment.purchases);
}

// Sizes stay within the range 1 to 20. A wallet of 1000 pays 100 as five 20s, a wallet of 7 pays
// single shards and buys nothing, and a price of 45 cuts the last coin to the 5 still owed.
INSTANTIATE_TEST_SUITE_P(Shrine, PayingIn,
                         testing::Values(Payment{"Rich", 100, 1000, {20, 20, 20, 20, 20}, 1},
                                         Payment{"Poor", 100, 7, {1, 1, 1, 1, 1, 1, 1}, 0},
                                         Payment{"Remainder", 45, 1000, {20, 20, 5}, 1},
                                         Payment{"Broke", 100, 0, {}, 0}),
                         [](const auto& row) { return row.param.name; });

using PayInArea = YardTest;

TEST_F(PayInArea, LetsTheCoinsInTheAirLandAfterTheFighterHasLeft) {
    Open();
    Yard::Shards().SetValue(30);
    StandAt("Shrine/Pad");
    // Long enough for coins to leave the wallet but too short for one to land; the two assertions
    // below confirm both.
    game.Run(0.25f);
    StepAside();
    const double left = Yard::Shards().Value();
    ASSERT_LT(left, 30);
    ASSERT_EQ(ShrinePad().CountCurrency(), 0);

    game.Run(2);
    EXPECT_EQ(Yard::Shards().Value(), left);
    EXPECT_EQ(ShrinePad().CountCurrency(), 30 - left);
}

TEST_F(PayInArea, IsFreeWhenItsRemotePriceIsMissing) {
    // With no value behind the remote id the price counts as zero, so the choice opens without
    // touching the 30 shards.
    Open("Shrine: {BuyInteractiveAreaItem: {isRemoteConfig: true, remoteId: unheard_of}}");
    Yard::Shards().SetValue(30);
    StandAt("Shrine/Pad");
    game.Await(
        "the choice", [] { return Yard::Shrine().currentPopUP != nullptr; }, 5);
    EXPECT_EQ(Yard::Shards().Value(), 30);
}

// A deposit as read from a broken save, and what each of the two pads may still charge for its
// price of 10.
struct DamagedDeposit {
    const char* name;
    double stored;
    double charged;
};

class DamagedSave : public YardTest, public testing::WithParamInterface<DamagedDeposit> {};

TEST_P(DamagedSave, NeverCostsMoreThanThePrice) {
    Open(
        "Shrine: {BuyInteractiveAreaItem: {price: 10}}, "
        "Exchanger: {CurrencyExchanger: {countCurrencyInExchange: 10}}");
    // Written to the save by id, bypassing the pads; the level change that follows comes before
    // anything is paid.
    SaveSystem::ins->StoreNumber(ShrinePad().countCurrency.id, GetParam().stored);
    SaveSystem::ins->StoreNumber(Yard::Exchanger().countCurrencyIn.id, GetParam().stored);
    End(Ending::NewLevel);
    Yard::Shards().SetValue(100);
    EXPECT_TRUE(std::isfinite(ShrinePad().Progress()));

    StandAt("Exchanger/Pad");
    game.Run(3);
    EXPECT_TRUE(Yard::Exchanger().currentOutCU);
    // A negative deposit counts as empty and costs the full 10, leaving 90 here and 80 after the
    // shrine. A huge one counts as already paid, so the wallet stays at 100.
    EXPECT_EQ(Yard::Shards().Value(), 100 - GetParam().charged);

    StandAt("Shrine/Pad");
    game.Run(3);
    EXPECT_TRUE(ShrinePad().IsBuy());
    EXPECT_EQ(Yard::Shards().Value(), 100 - 2 * GetParam().charged);
}

INSTANTIATE_TEST_SUITE_P(Deposit, DamagedSave,
                         testing::Values(DamagedDeposit{"Negative", -30, 10}, DamagedDeposit{"Bottomless", -1e300, 10},
                                         DamagedDeposit{"Huge", 1e300, 0}),
                         [](const auto& row) { return row.param.name; });

using Exchanger = YardTest;

TEST_F(Exchanger, TakesNothingMoreUntilItsOutputIsCollected) {
    Open("Exchanger: {CurrencyExchanger: {countCurrencyInExchange: 10, countCurencyOutExchange: 3}}");
    Yard::Shards().SetValue(14);
    StandAt("Exchanger/Pad");
    game.Run(3);
    ASSERT_TRUE(Yard::Exchanger().currentOutCU);
    EXPECT_EQ(Yard::Exchanger().progressTextTm->text, "Take <sprite index=2>");

    StepAside();
    StandAt("Exchanger/Pad");
    game.Run(1);
    // The first exchange took 10 of 14. While its gems lie on the tray, the second visit must
    // leave the other 4 alone.
    EXPECT_EQ(Yard::Shards().Value(), 4);
    EXPECT_EQ(Yard::Gems().Value(), 0);

    StandAt("Exchanger/Tray");
    game.Run(1);
    EXPECT_EQ(Yard::Gems().Value(), 3);

    StandAt("Exchanger/Pad");
    game.Run(2);
    // With the tray cleared, the remaining 4 shards go in, which fills the bar to 4/10, or 0.4.
    EXPECT_EQ(Yard::Exchanger().progressTextTm->text, "<sprite index=3> 4/10");
    EXPECT_FLOAT_EQ(Yard::Exchanger().progresT->LocalScale().x, 0.4f);
}

using CoinsInFlight = YardEndingTest;

TEST_P(CoinsInFlight, CountAsPaid) {
    Open();
    Yard::Shards().SetValue(30);
    StandAt("Shrine/Pad");
    game.Run(0.7f);
    const double left = Yard::Shards().Value();
    ASSERT_GT(ShrinePad().CountCurrency(), 0);
    // Deposit and wallet together fall short of 30, which proves that some coins are in the air
    // when the ending strikes.
    ASSERT_LT(ShrinePad().CountCurrency() + left, 30);

    End(GetParam());
    EXPECT_LE(Yard::Shards().Value(), left);
    EXPECT_EQ(ShrinePad().CountCurrency() + Yard::Shards().Value(), 30);
    EXPECT_EQ(ShrinePad().progressTextTm->text,
              Concat("<sprite index=3> ", ShrinePad().CountCurrency(), "/", ShrinePad().Price()));
}

TEST_P(CoinsInFlight, ThatCompleteADepositAreExchangedAtTheNextVisit) {
    Open("Exchanger: {CurrencyExchanger: {countCurrencyInExchange: 2}}");
    Yard::Shards().SetValue(2);
    StandAt("Exchanger/Pad");
    game.Run(0.2f);
    // Both shards have left the wallet and neither has arrived, so the later exchange can be paid
    // for by these two alone.
    ASSERT_EQ(Yard::Shards().Value() + Yard::Exchanger().CountCurrencyIn(), 0);

    End(GetParam());
    StandAt("Exchanger/Pad");
    EXPECT_TRUE(Yard::Exchanger().currentOutCU);
}

TEST_P(CoinsInFlight, FromTheExchangerArriveExactlyOnce) {
    Open();
    // Called directly, so that gems lie ready without any shards being paid.
    Yard::Exchanger().ExchangeAction();
    game.Run(1);
    StandAt("Exchanger/Tray");
    game.Run(0.1f);
    // Still zero a moment after the tray is entered: the gems are on their way, and the ending has
    // to deliver them and clear the tray.
    ASSERT_EQ(Yard::Gems().Value(), 0);

    End(GetParam());
    EXPECT_EQ(Yard::Gems().Value(), Yard::Exchanger().countCurencyOutExchange);
    EXPECT_FALSE(Yard::Exchanger().IsExchangeComplete());
    EXPECT_FALSE(Yard::Exchanger().currentOutCU);
}

TEST_P(CoinsInFlight, FromTheGroundReachTheWallet) {
    Open();
    TrainingGameLogic& logic = *TrainingGameLogic::ins;
    logic.DropShards(logic.currency3DUnit, {0, 1, 0}, 5).GetCoin();
    game.Step();
    ASSERT_EQ(Yard::Shards().Value(), 0);

    End(GetParam());
    EXPECT_EQ(Yard::Shards().Value(), 5);
}

// Runs the four tests above once for each ending in kEveryEnding.
INSTANTIATE_TEST_SUITE_P(CutShort, CoinsInFlight, kEveryEnding, EndingName);

}  // namespace
}  // namespace vf

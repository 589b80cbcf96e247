/*
 * Offers rewards on the panels that pay coins and checks what reaches the wallet after a claim, a
 * watched video or a failed one. A typical test goes through Place, Offer, a press or a direct
 * click event, and Payout, which waits for the coins and empties the wallet for the next offer.
 * Real taps go through Press, while a watched video is simulated by passing true to the panel's
 * event method.
 */
#include "core/wallet/currency.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "game/main/ui_manager.h"
#include "support/main_scene.h"
#include "support/touch.h"
#include "ui/rewards/add_currency_money_ui.h"
#include "ui/rewards/add_currency_multiplier_money_ui.h"
#include "ui/rewards/multiplier_money.h"

namespace vf {
namespace {

/// The game's reward panels over the menu of level 1. No services run, so no video is ever ready.
class RewardPanel : public testing::Test {
protected:
    // The members are initialized before this body runs, so the scene is already open and
    // UIManager::ins can be used.
    RewardPanel() { Wallet().Value(0); }

    static Currency& Wallet() { return *UIManager::ins->money; }

    template <class Kind>
    Kind& Place(const std::string& name) {
        auto& panel = world.Spawn<Kind>("extends: templates/ui/rewards/" + name, UIManager::ins->OtherParent());
        panel.currency = &Wallet();
        panel.OnEndAddValueEvent.Add([this] { ++payouts; });
        return panel;
    }

    void Offer(AddCurrencyUnitUI& panel, double amount) const {
        panel.SetAddValue(amount);
        panel.Active();
        // Gives the panel time to open before anything on it is pressed.
        world.Run(1.5f);
    }

    void Press(const Component& panel, const std::string& button) const {
        Tap(world, *panel.node().Find("$" + button));
    }

    double Payout() {
        EXPECT_TRUE(world.RunUntil([&] { return payouts > 0; }));
        // The extra second gives a second payout the chance to show itself, which the count of
        // exactly 1 would then reject.
        world.Run(1);
        EXPECT_EQ(std::exchange(payouts, 0), 1);
        const double paid = Wallet().Value();
        Wallet().Value(0);
        return paid;
    }

    TestWorld world;
    GameLogic& game = OpenMainScene(world, {{.enemies = {"punk"}, .overrides = ""}});
    int payouts = 0;
};

TEST_F(RewardPanel, ThePlainOnePaysWholeCoinsAndThreeTimesAsManyForAVideo) {
    auto& panel = Place<AddCurrencyMoneyUI>("plain_reward");
    Offer(panel, 12.9);
    // No video is ready, so this press must pay nothing and leave the plain claim usable.
    Press(panel, "Multiply");
    world.Run(0.5f);
    Press(panel, "Claim");
    EXPECT_EQ(Payout(), 12);

    Offer(panel, 12.9);
    panel.ClickButtonEvent(true);
    // The fraction is dropped before multiplying: 12.9 becomes 12 and pays 36, not 38.
    EXPECT_EQ(Payout(), 36);
}

TEST_F(RewardPanel, OnlyTheFirstClaimIsMultipliedForFree) {
    auto& panel = Place<AddCurrencyMultiplierMoneyUI>("multiplier_reward");
    Offer(panel, 10);
    // The pointer swings over several factors, so the press has to wait until it stands on 5. The
    // claim then pays 5 times 10.
    ASSERT_TRUE(world.RunUntil([&] { return panel.XRv == 5; }));
    Press(panel, "Claim");
    EXPECT_EQ(panel.getXTextUI->text, "X5");
    EXPECT_EQ(panel.getXRt->AnchoredPosition(), panel.multiplierPointRt->AnchoredPosition() + Vec2(0, 100));
    EXPECT_EQ(Payout(), 50);

    Offer(panel, 10);
    // The free claim is used up, so its button is gone and skipping pays the bare 10.
    EXPECT_FALSE(panel.buttonGo->IsActive());
    Press(panel, "Skip");
    EXPECT_EQ(Payout(), 10);
}

TEST_F(RewardPanel, AFailedVideoPaysNothingAndSetsThePointerSwingingAgain) {
    game.Level(2);
    auto& panel = Place<AddCurrencyMultiplierMoneyUI>("multiplier_reward");
    Offer(panel, 10);
    ASSERT_TRUE(world.RunUntil([&] { return panel.XRv == 5; }));
    Press(panel, "Multiply");
    // The factor can only change from 5 to 3 if the pointer is moving again after the failed
    // video.
    ASSERT_TRUE(world.RunUntil([&] { return panel.XRv == 3; }));
    EXPECT_EQ(Wallet().Value(), 0);

    panel.ClickGetX(true);
    panel.ClickButtonEvent(true);
    EXPECT_EQ(Payout(), 30);
}

TEST_F(RewardPanel, TheShellClosesOnlyOnAPlainClaim) {
    auto& panel = world.Spawn<MultiplierMoney>(R"(
        extends: templates/ui/rewards/_claim
        MultiplierMoney: {panelAnim: ., buttonGo: ./Claim, buttonRVGo: ./Multiply}
        children: {Claim: {}, Multiply: {}})",
                                               UIManager::ins->OtherParent());
    int closings = 0;
    panel.onDeactive.Add([&] { ++closings; });
    panel.Active();
    world.Run(1);
    // The video claim comes first because the plain one closes the panel. After the former the
    // video button is still there and nothing has closed.
    for (const bool isRv : {true, false}) {
        panel.ClickButton(isRv);
        world.Run(1);
        EXPECT_EQ(panel.buttonRVGo->IsActive(), isRv);
        EXPECT_EQ(closings, isRv ? 0 : 1);
    }
}

}  // namespace
}  // namespace vf

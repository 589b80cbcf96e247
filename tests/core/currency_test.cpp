/*
 * Tests a Currency whose amount is kept by the save system and whose animated shows pay it out in
 * parts. The fixture opens the wallet on a started save and counts finished shows in endedShows.
 * Time steps drive the shows, and the tests check that the full amount arrives when shows overlap,
 * are hidden or are cut off by a restart.
 */
#include "core/wallet/currency.h"

#include "core/save/save_system.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "support/started_save.h"

namespace vf {
namespace {

class Wallet : public testing::Test {
protected:
    Wallet() { Open(); }

    // Also called after a restart: it points wallet at the new object and hooks up the counter
    // again, while endedShows keeps its count.
    void Open() {
        StartSaveSystem(world);
        wallet = &world.Spawn<Currency>(
            "{extends: templates/ui/kit/screen, children: {Wallet: {extends: templates/ui/hud/wallet}}}");
        wallet->OnEndAddValueEvent.Add([this] { ++endedShows; });
        world.Step();
    }

    TestWorld world;
    Ref<Currency> wallet;
    int endedShows = 0;
};

TEST_F(Wallet, ShowsItsAmountAndNeverGoesBelowZero) {
    wallet->AddValue(12500);
    EXPECT_EQ(wallet->currencyTextUi->text, "12.5K");
    wallet->AddValue(-20000);
    EXPECT_EQ(SaveSystem::ins->GetOrAddNumber("money", -1), 0);

    SaveSystem::ins->StoreNumber("money", -1e300);
    // An amount stored far below zero counts as nothing, so adding 5 gives 5.
    wallet->AddValue(5);
    EXPECT_EQ(wallet->Value(), 5);
}

TEST_F(Wallet, AShowPaysCoinByCoinInWholeCoinsAndExactlyAtAnyFrameRate) {
    for (const float frame : {1 / 144.0f, 1 / 20.0f}) {
        wallet->Value(0);
        std::vector<double> amounts;
        wallet->OnChangeValue.Add([&] {
            amounts.push_back(wallet->Value());
            EXPECT_EQ(wallet->currencyTextUi->text.find('.'), std::string::npos) << wallet->currencyTextUi->text;
        });
        double amountAtEnd = 0;
        // Adding rather than assigning exposes a handler that runs twice, which would give 142
        // instead of 71.
        wallet->SetEndAddValueHandler([&] { amountAtEnd += wallet->Value(); });

        // Shares that do not come out even.
        wallet->AddValueAnim(71);
        for (float time = 0; time < 2; time += frame) world->Step(frame);
        ASSERT_EQ(amounts.size(), wallet->currencyUnit.size());
        EXPECT_NEAR(amounts[0], 71.0 / static_cast<double>(amounts.size()), 1);
        EXPECT_EQ(amountAtEnd, 71);
        EXPECT_FALSE(wallet->currencyUnit[0]->node().IsActive());
        // The listener refers to this pass's amounts, so it must be removed before they go out of
        // scope.
        wallet->OnChangeValue.RemoveAll();
    }
    EXPECT_EQ(endedShows, 2);
}

TEST_F(Wallet, OverlappingShowsEachKeepTheirAmount) {
    int handled = 0;
    wallet->SetEndAddValueHandler([&] { ++handled; });
    wallet->AddValueAnim(1000);
    world.Run(0.9f);
    wallet->AddValueAnim(10);
    world.Run(2);
    EXPECT_EQ(wallet->Value(), 1010);
    EXPECT_EQ(endedShows, 2);
    // The event fires for both shows, but a handler set once runs once.
    EXPECT_EQ(handled, 1);
}

TEST_F(Wallet, AShowThatIsCutShortStillPays) {
    wallet->AddValueAnim(100);
    world.Run(1);
    // Hiding the panel pays the rest at once, and a show started while it is hidden pays without
    // any time passing.
    wallet->ActivePanel(false);
    EXPECT_EQ(wallet->Value(), 100);
    wallet->AddValueAnim(20);
    EXPECT_EQ(endedShows, 2);

    wallet->ActivePanel(true);
    wallet->AddValueAnim(3);
    // Not a single frame has run since the last 3 were added, yet 100 + 20 + 3 must already be in
    // the save.
    world.Restart();
    Open();
    EXPECT_EQ(wallet->Value(), 123);
}

}  // namespace
}  // namespace vf

/*
 * Buys levels of a single Power stat through its menu row and checks the price, the pips, the
 * button and the effect on the fighter. The fixture defines the stat and its prices, opens the
 * main scene on them and takes the row from the upgrade manager. The tests then click the row or
 * raise its level directly, and read the outcome from the shared wallet, the row's widgets, the
 * log or the fighter.
 */
#include "combat/fighters/player.h"
#include "core/stats/idle_parameter_data.h"
#include "core/wallet/currency.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "game/main/ui_manager.h"
#include "services/remote/remote_config_values.h"
#include "support/main_scene.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"
#include "ui/upgrades/upgrade_item_progress.h"

namespace vf {
namespace {

/// The main menu's Power card, with seven levels and a price list that ends before they do.
class UpgradeRow : public testing::Test {
protected:
    UpgradeRow() {
        // Both definitions have to be in place before the scene opens, because the row is fetched
        // from that scene straight afterwards.
        world.Define("stats/power", R"({type: ArrayIdleParameterData, id: power, name: Raw Power, unitMetric: "%",
                                        maxLevel: 7, values: [100, 110, 120, 130, 140, 150, 160]})");
        world.Define("stats/power_price",
                     "{type: ArrayIdleParameterData, id: price, maxLevel: 3, values: [10, 20, 30]}");
        game = &OpenMainScene(world, {{.enemies = {"punk"}, .overrides = ""}});
        row = game->characterUpgradeParameterManager->GetUpgradeItem("power");
        Quillo::RemoteConfigValues::Get().RV_upgrades_show_after_level_x = 2;
    }

    static Currency& Wallet() { return *UIManager::ins->money; }
    int LitPips() const {
        // Works only while the row has its strip, since upgradeProgressPanel is null at the
        // maximum level. A pip counts as lit when its colour equals selCol exactly.
        const UpgradeItemProgress& strip = *row->upgradeProgressPanel;
        return std::ranges::count_if(strip.createUnits, [&](auto& pip) { return pip->im->color == strip.selectCol; });
    }

    TestWorld world;
    Ref<GameLogic> game;
    Ref<IdleParameterDataUpgradeItem> row;
};

TEST_F(UpgradeRow, ChargesEachLevelsPriceAndCountsPipsUpToTheMaximum) {
    std::vector<bool> completions;
    row->OnLevelUpHandler.Add([&](bool completed) { completions.push_back(completed); });
    Wallet().Value(1000);
    // The fourth and fifth purchases still cost 30, the last price listed. The pips fill up to 5
    // at level 5 and start again from 1 at level 6, so the fourth purchase is the one that reports
    // true.
    const std::pair<double, int> walletAndPips[] = {{990, 2}, {970, 3}, {940, 4}, {910, 5}, {880, 1}};
    for (const auto& [wallet, pips] : walletAndPips) {
        row->ClickBuyUpgrade();
        EXPECT_EQ(Wallet().Value(), wallet);
        EXPECT_EQ(LitPips(), pips);
    }
    row->ClickBuyUpgrade();
    // The sixth purchase brought level 7 and a wallet of 850. This seventh click is past the
    // maximum, so it neither charges nor reports.
    row->ClickBuyUpgrade();
    EXPECT_EQ(completions, (std::vector{false, false, false, true, false, false}));
    EXPECT_EQ(Wallet().Value(), 850);
    EXPECT_EQ(row->valueTextUI->text, "160%");
    EXPECT_EQ(row->priceTextUI->text, row->priceMaxText);
    EXPECT_FALSE(row->upgradeProgressPanel);
}

TEST_F(UpgradeRow, ItsButtonFollowsTheWalletAndOffersAVideoOnlyFromTheRemoteLevel) {
    row->NextLevelParameter();
    // Level 2 costs 20, so 19 coins are one short and the click below must leave the level alone.
    Wallet().Value(19);
    EXPECT_EQ(row->bgIm->color, row->lockBgCol);
    EXPECT_EQ(row->priceTextUI->text, "20");
    row->ClickBuyUpgrade();
    EXPECT_EQ(row->upgradeParameter->Level(), 2);

    Wallet().Value(20);
    EXPECT_EQ(row->bgIm->color, row->unlockBgCol);
    row->ClickBuyUpgrade();
    // The purchase emptied the wallet at level 3, which is past the remote level of 2, so the row
    // offers a video where at level 2 it was merely locked.
    EXPECT_EQ(row->bgIm->color, row->unlockBgAdsCol);
    EXPECT_EQ(row->priceTextUI->text, row->priceLockText);
    EXPECT_EQ(row->priceIconIm->sprite, row->adsIcon);

    // No services run here, so no video is ready.
    row->ClickBuyUpgrade();
    EXPECT_EQ(row->upgradeParameter->Level(), 3);
}

TEST_F(UpgradeRow, OnlyTheLivingFighterCelebratesAndOnlyOnce) {
    game->CreatePlayer();
    game->InitializePlayerParameters();
    row->Initialize();
    row->NextLevelParameter();
    EXPECT_EQ(world.Logged("Update Power "), 1);
}

TEST_F(UpgradeRow, TheMusclesGrowEvenIfTheNextPurchaseCutsTheirCelebrationShort) {
    Wallet().Value(1000);
    // Five purchases, 0.1 seconds apart, lead from level 1 to level 6. The three seconds
    // afterwards give the last celebration time to play out.
    while (row->upgradeParameter->Level() < 6) {
        row->ClickBuyUpgrade();
        world.Run(0.1f);
    }
    world.Run(3);
    EXPECT_NEAR(game->gamePlayer->Muscle(), 40 / 60.0f, 0.01f);
}

TEST_F(UpgradeRow, AStatIsOnSaleOnlyFromItsLevel) {
    IdleParameterDataUpgradeManager& page = *game->characterUpgradeParameterManager;
    page.upgradeParameterGroups[0].upgradeParameterItems[0].levelToActive = 2;
    page.Initialize();
    game->CreatePlayer();
    world.Step();
    EXPECT_EQ(page.GetUpgradeItem("power"), nullptr);
    EXPECT_EQ(page.itemParent->ChildCount(), 0);

    game->Level(2);
    page.Initialize();
    EXPECT_NE(page.GetUpgradeItem("power"), nullptr);
}

}  // namespace
}  // namespace vf

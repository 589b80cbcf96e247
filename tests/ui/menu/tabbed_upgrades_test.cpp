/*
 * Checks the tabbed upgrade panel on the main scene, first switching between its two groups and
 * then buying an item. The panel is initialized before it is shown, and the purchase goes through
 * the same wallet that the rest of the game uses.
 */
#include "core/wallet/currency.h"
#include "game/main/ui_manager.h"
#include "support/main_scene.h"
#include "ui/upgrades/tabbed/idle_paramater_upgrade_system.h"
#include "ui/upgrades/tabbed/idle_parameter_upgrade_group.h"
#include "ui/upgrades/tabbed/idle_parameter_upgrade_item_panel.h"

namespace vf {
namespace {

TEST(TabbedUpgrades, ShowsOneTabAtATimeAndSellsAnItemForTheWholePartOfItsPrice) {
    Surroundings surroundings;
    // This must be set before the world is made, since the TestWorld constructor already builds it
    // from these values.
    surroundings.debug = true;
    TestWorld world(surroundings);
    OpenMainScene(world);
    auto& panel = *world->FindFirst<IdleParamaterUpgradeSystem>();
    IdleParameterUpgradeGroup& stats = *panel.idleParameterUpgradeGroups[0];
    IdleParameterUpgradeGroup& items = *panel.idleParameterUpgradeGroups[1];
    panel.Initialize();
    panel.Active(true);
    EXPECT_TRUE(stats.isActive() && !items.isActive());
    panel.ActiveGroup(items);
    EXPECT_TRUE(!stats.isActive() && items.isActive());

    IdleParameterUpgradeItemPanel& item = *items.idleParameterUpgradeItemPanels[0];
    Currency& wallet = *UIManager::ins->money;
    // The full price decides whether the item can be bought, so 99 is too little. Only the whole
    // part is charged, so 100 leaves 1.
    item.price = 99.9f;
    wallet.Value(99);
    item.ClickBuy();
    EXPECT_FALSE(item.panelsGo[0]->IsActive());
    wallet.Value(100);
    item.ClickBuy();
    EXPECT_EQ(wallet.Value(), 1);
    EXPECT_TRUE(item.panelsGo[0]->IsActive());
    EXPECT_FALSE(item.buttonsGo[0]->IsActive());
}

}  // namespace
}  // namespace vf

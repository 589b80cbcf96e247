/*
 * Tests the shop on the main scene: which skins can be chosen, what their badges say, and how the
 * paid random draw charges and pays out. The tests call the shop's methods directly and then
 * compare its buttons, the saved parameters, the wallet and the skin that the fighter wears. The
 * draw runs over many frames while isUnlockRandom is set, so a test has to finish it before it
 * looks at the prize. After a restart of the world, Open must run again to point shop at the new
 * one.
 */
#include <set>

#include "combat/fighters/player.h"
#include "core/parameters/parameter.h"
#include "core/shop/shop_parameter_data.h"
#include "core/wallet/currency.h"
#include "engine/canvas/label.h"
#include "game/main/ui_manager.h"
#include "support/main_scene.h"
#include "ui/menu/ui_menu_navigator.h"
#include "ui/shop/shop_button_unlock_info.h"
#include "ui/shop/shop_item_button.h"
#include "ui/shop/shop_manager.h"

namespace vf {
namespace {

/// The game's own shop, open on its first group.
class Shop : public testing::Test {
protected:
    Shop() { Open(); }

    // The half second lets the first tab's page settle before a test acts on it.
    void Open() {
        shop = OpenMainScene(world, {{.enemies = {"punk"}, .overrides = ""}}).characterShopManager;
        Tabs().SetActiveButton(0);
        world.Run(0.5f);
    }

    UIMenuNavigator& Tabs() const { return *world->FindFirst<UIMenuNavigator>(); }
    static Currency& Wallet() { return *UIManager::ins->money; }
    static const std::string& Worn() { return GameLogic::ins->gamePlayer->parameter->id; }
    // An ASSERT leaves only the function it stands in, so after a draw that does not end in time
    // the test is marked as failed but goes on.
    void FinishLottery() const {
        ASSERT_TRUE(world.RunUntil([&] { return !shop->isUnlockRandom; }));
    }

    TestWorld world;
    Ref<ShopManager> shop;
};

TEST_F(Shop, EverySkinLeadsToAFighterThatCarriesIt) {
    for (const GroupShopData& group : shop->groupShopDatas) {
        for (ShopParameterData* skin : group.itemShopParameters) {
            const Node* fighter = GameLogic::ins->GetResource(skin->itemPath);
            ASSERT_TRUE(fighter) << skin->id;
            // The pointers are compared, so a fighter with an equal copy of the parameter does not
            // pass.
            EXPECT_EQ(fighter->Get<Player>()->parameter.get(), skin);
            // With a duplicate id, GetItem can return only one of the two skins, and the check
            // fails for the other.
            EXPECT_EQ(shop->GetItem(skin->id), skin) << "the id " << skin->id << " is taken";
            EXPECT_TRUE(skin->icon && skin->icon2) << skin->id;
        }
    }
}

TEST_F(Shop, ABadgeNamesTheFirstThingThatIsMissing) {
    struct Case {
        int level, progress, videos;
        bool mustBeBought;
        std::string badge;
    };
    // The conditions come in the order level, progress, videos, and the first one unmet gives the
    // badge. Level 5 hides the progress of 45; at level 1 a progress of 0 shows the general text
    // and 45 shows "50%"; once it is 100, the videos show as "0/3". A skin that must be bought has
    // no badge, whatever else is missing.
    const Case cases[] = {{5, 45, 3, false, "LEVEL 5"}, {1, 0, 3, false, shop->unlockProgressText},
                          {1, 45, 3, false, "50%"},     {1, 100, 3, false, "0/3"},
                          {5, 45, 3, true, ""},         {1, 100, 0, false, ""}};
    shop->unlockProgressValid = 10;
    ShopParameterData& skin = *shop->GetItem("SkinDisco");
    for (const Case& each : cases) {
        skin.unlockProgress = 100;
        skin.unlockLevel = each.level;
        skin.unlockViewAds = each.videos;
        skin.unlockBuy = each.mustBeBought;
        skin.Progress = each.progress;
        skin.SetSave();
        shop->CreateData();
        // The button is looked up again in each round, after CreateData. Its info is null when
        // there is no badge, which counts as an empty text.
        const ShopButtonUnlockInfo* badge = shop->GetButtonItem(skin.id)->info;
        EXPECT_EQ(badge ? badge->nameTextUI->text : "", each.badge);
    }
}

TEST_F(Shop, LockedAndUnknownChoicesChangeNothing) {
    // Raising the level locks the group, so neither SelectGroup call may lead away from the first
    // one.
    shop->GetGroup("GroupLegends")->shopParameter->unlockLevel = 9;
    shop->SelectGroup("GroupLegends");
    shop->SelectGroup("Nothing");
    for (const char* id : {"SkinFrost", "SkinDisco", "SkinCorsair", "SkinWizard", "Nothing"}) shop->SelectItem(id);
    EXPECT_EQ(Worn(), "SkinHero");
    EXPECT_TRUE(shop->GetButtonItem("SkinHero")->IsSelect());
}

TEST_F(Shop, ASkinChosenWhileThePageIsClosedBecomesTheOnlyOneSelected) {
    Tabs().SetActiveButton(1);
    // The high level keeps level locks out of the way, so only the closed page is being tested.
    GameLogic::ins->Level(99);
    shop->SelectItem("SkinKnight");
    Tabs().SetActiveButton(0);
    EXPECT_EQ(Worn(), "SkinKnight");
    EXPECT_TRUE(shop->GetButtonItem("SkinKnight")->IsSelect());
    // The knight belongs to another group, so on return the grid has to hold that group's buttons
    // in place of the old ones.
    EXPECT_EQ(shop->GetButtonItem("SkinHero"), nullptr) << "one group's grid, not two";
    EXPECT_FALSE(shop->GetItem("SkinHero")->IsSelect);
    EXPECT_FALSE(shop->GetGroup("GroupHeroes")->shopParameter->IsSelect);
}

TEST_F(Shop, ASaveWithoutASelectedSkinGetsTheFirst) {
    ShopParameterData& hero = *shop->GetItem("SkinHero");
    // Saving the hero as unselected leaves the next world with no chosen skin at all, and the shop
    // has to fall back on the first.
    hero.IsSelect = false;
    hero.SetSave();
    world.Restart();
    Open();
    EXPECT_TRUE(shop->GetButtonItem("SkinHero")->IsSelect());
}

TEST_F(Shop, TheLotteryGivesEachSkinOnceRepeatsItsLastPriceAndThenTakesNoMore) {
    shop->groupShopDatas[0].price = {100, 200};
    // One short of the first price must not start a draw.
    Wallet().Value(99);
    shop->ClickUnlockRandom();
    EXPECT_FALSE(shop->isUnlockRandom);

    Wallet().Value(1000);
    std::set<std::string> prizes;
    // From 1000 the draws cost 100, then 200, then 200 again because the list has ended, which
    // leaves 500. The fourth round finds nothing left to win and costs nothing.
    for (const double wallet : {900, 700, 500, 500}) {
        shop->ClickUnlockRandom();
        // The second click falls into the running draw and must not charge again.
        shop->ClickUnlockRandom();
        FinishLottery();
        prizes.insert(Worn());
        EXPECT_EQ(Wallet().Value(), wallet);
    }
    EXPECT_EQ(prizes, (std::set<std::string>{"SkinCorsair", "SkinLucha", "SkinUnit9"}));
    // The saved count stops at 1, the index of the last price, although three skins were drawn.
    EXPECT_EQ(shop->groupShopDatas[0].buyItemCountParameter->GetSave(), 1);
    EXPECT_FALSE(shop->buttonPanelGo->IsActiveSelf());
    // The reward for a video must not start a draw either when no skin is left.
    shop->UnlockRandomRvEvent(true);
    EXPECT_FALSE(shop->isUnlockRandom);
}

TEST_F(Shop, TheLotteryHoldsThePageButNotTheTabBarAndPaysOutEvenIfTheGameQuits) {
    const size_t forSale = shop->GetLockItemPairs().size();
    Wallet().Value(10'000);
    shop->ClickUnlockRandom();
    // The group must not change during a draw. The hero's button, checked below, shows that the
    // first group's grid is still there.
    shop->SelectGroup("GroupLegends");
    world.Run(0.5f);
    Tabs().ClickNavigatorButton(1);
    world.Run(0.1f);
    ASSERT_TRUE(shop->isUnlockRandom);
    EXPECT_EQ(Tabs().prevActiveButtonId, 1) << "the bar moves on, and the draw finishes out of sight";
    EXPECT_NE(shop->GetButtonItem("SkinHero"), nullptr);
    FinishLottery();
    const std::string prize = Worn();
    EXPECT_NE(prize, "SkinHero");
    Tabs().ClickNavigatorButton(0);
    world.Run(1);
    EXPECT_TRUE(shop->GetButtonItem(prize)->IsSelect());
    EXPECT_EQ(shop->GetLockItemPairs().size(), forSale - 1);

    Wallet().Value(10'000);
    shop->ClickUnlockRandom();
    world.Run(0.5f);
    // The world ends in the middle of the draw. The count below is lower by two, so the prize is
    // saved without waiting for the draw to finish.
    world.Restart();
    Open();
    EXPECT_EQ(shop->GetLockItemPairs().size(), forSale - 2);
}

}  // namespace
}  // namespace vf

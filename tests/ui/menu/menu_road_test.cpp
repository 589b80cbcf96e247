// The menu as a player meets it: the whole game, driven by one finger.

#include <gtest/gtest.h>

#include "combat/fighters/player.h"
#include "core/shop/shop_parameter_data.h"
#include "core/sound/sound.h"
#include "core/stats/idle_parameter_data.h"
#include "core/wallet/currency.h"
#include "engine/system/haptics.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "harness/campaign.h"
#include "harness/staged_level.h"
#include "ui/shop/shop_manager.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {
namespace {

// Seconds to let pass after a tap. Anything shorter than the draw or the video would check the
// outcome too early.
constexpr float kLongestLottery = 5;
constexpr float kLongestVideo = 5;

/// Every level is one punk, who stands in plain sight.
class MenuRoad : public testing::Test {
protected:
    // The campaign must not watch adverts or buy upgrades by itself, or the levels and wallet sums
    // that the tests compare would shift.
    MenuRoad() {
        campaign.habits = {.watchesAdverts = false, .buysUpgrades = false};
        campaign.SkipToLevel(3);
    }

    // These helpers read ins on each call instead of keeping a reference, so they can be used
    // again after a Restart.
    static Currency& Wallet() { return *UIManager::ins->money; }
    static ShopManager& Shop() { return *GameLogic::ins->characterShopManager; }
    static Player& Hero() { return *GameLogic::ins->gamePlayer; }
    static std::string Worn() { return Hero().parameter->id; }
    static IdleParameterDataUpgradeItem& PowerCard() {
        return *GameLogic::ins->characterUpgradeParameterManager->GetUpgradeItem("power");
    }

    // The pause gives pages and animations time to settle before the next tap looks for its
    // button.
    void TapAndWait(std::string_view button, float seconds = 0.6f) {
        game.Tap(button);
        game.Run(seconds);
    }
    void Restart() {
        game.Restart();
        campaign.ReachFight();
    }
    // Checking on both sides of the restart tells a skin that was never put on from one that was
    // not saved.
    void ExpectWornAfterRestart(const std::string& skin) {
        EXPECT_EQ(Worn(), skin);
        Restart();
        EXPECT_EQ(Worn(), skin);
    }

    // It has to be declared before campaign, which is built from it, because members are
    // constructed in the order of their declaration.
    HeadlessGame game{WithOnlyLevel(LevelAgainst("templates/enemies/punk", {5, 2}))};
    Campaign campaign{game, 1};
};

TEST_F(MenuRoad, ASkinIsUnlockedByReachingItsLevel) {
    TapAndWait("SideButtons/Skins");
    // The skin is still locked, so this tap must leave the hero's own skin on.
    TapAndWait("SkinFrost");
    EXPECT_EQ(Worn(), "SkinHero");
    TapAndWait("Shop/Back");

    // One level less is enough, because playing through a level leads to the next: the skin opens
    // on reaching unlockLevel, not on winning it.
    campaign.PlayThrough(Shop().GetItem("SkinFrost")->unlockLevel - 1);
    TapAndWait("SkinsTab");
    TapAndWait("SkinFrost");
    ExpectWornAfterRestart("SkinFrost");
}

TEST_F(MenuRoad, ASkinIsUnlockedByWinningFights) {
    campaign.PlayThrough(5);
    TapAndWait("SkinsTab");
    TapAndWait("SkinDisco");
    ExpectWornAfterRestart("SkinDisco");
}

TEST_F(MenuRoad, ASkinIsUnlockedByAVideoThatIsWatchedToItsEnd) {
    TapAndWait("SkinsTab");
    TapAndWait("GroupLegends");
    // There is no pause here, so that Leave is tapped while the video plays. Waiting out the full
    // length afterwards shows that no late reward arrives.
    game.Tap("SkinDiver");
    TapAndWait("Leave", kLongestVideo);
    EXPECT_EQ(Worn(), "SkinHero");

    TapAndWait("SkinDiver", kLongestVideo);
    ExpectWornAfterRestart("SkinDiver");
}

TEST_F(MenuRoad, SkinsAreWonInTheLotteryForMoneyOrForAVideo) {
    const int price = Shop().groupShopDatas[0].price[0];
    // The odd 7 is what must remain at the end, which proves that one draw was paid for in full
    // and the one for a video cost nothing.
    Wallet().Value(price + 7);
    TapAndWait("SkinsTab");
    TapAndWait("UnlockRandom", kLongestLottery);
    const std::string bought = Worn();
    // The video comes first and the draw follows it, so the wait covers both.
    TapAndWait("UnlockByVideo", kLongestVideo + kLongestLottery);
    const std::string watchedFor = Worn();

    EXPECT_NE(bought, watchedFor);
    EXPECT_TRUE(Shop().GetItem(bought)->unlockBuy && Shop().GetItem(watchedFor)->unlockBuy);
    // The last prize is worn at this point. Going back to the earlier one shows that it is still
    // owned, and that the choice is saved rather than the latest win.
    TapAndWait(bought);
    ExpectWornAfterRestart(bought);
    EXPECT_EQ(Wallet().Value(), 7);
}

TEST_F(MenuRoad, WinningsBuyPowerAndTheWalletKeepsTheDifference) {
    const float muscleAtFirst = Hero().Muscle();
    double expected = Wallet().Value();
    while (Hero().powerPD->Level() < 5) {
        if (PowerCard().IsBuy()) {
            // The price is read before the tap, since buying a level can change it.
            expected -= PowerCard().Price();
            TapAndWait("Power/Upgrade", 2);
        } else {
            // The reward is read before the fight too, because a win moves the game on to another
            // level.
            const int reward = GameLogic::ins->LevelReward();
            ASSERT_TRUE(campaign.PlayAttempt().isWon);
            expected += reward;
            game.Run(2);
        }
        // Comparing in each round stops the loop at the first wrong sum, before later purchases
        // can hide it.
        ASSERT_EQ(Wallet().Value(), expected);
    }
    const float muscle = Hero().Muscle();
    EXPECT_GT(muscle, muscleAtFirst + 0.15f);

    // Power is compared through Muscle, so the restart has to restore its effect on the fighter
    // and not just the level number.
    Restart();
    EXPECT_EQ(Wallet().Value(), expected);
    EXPECT_FLOAT_EQ(Hero().Muscle(), muscle);
}

TEST_F(MenuRoad, AVideoBuysALevelThatTheWalletCannot) {
    while (Hero().powerPD->Level() < PowerCard().levelActiveAds()) PowerCard().NextLevelParameter();
    const int level = Hero().powerPD->Level();
    // The loop above raised the level without the wallet, up to where videos are on offer. With 1
    // in the wallet the upgrade cannot be paid for, so the same button has to play the video and
    // leave the 1 alone.
    Wallet().Value(1);
    TapAndWait("Power/Upgrade", kLongestVideo);
    EXPECT_EQ(Hero().powerPD->Level(), level + 1);
    EXPECT_EQ(Wallet().Value(), 1);
}

TEST_F(MenuRoad, EachSettingSurvivesARestartOnItsOwn) {
    // Flips one setting, restarts, and returns sound and haptics as the new world has them.
    const auto toggleAndRestart = [&](std::string_view setting) {
        TapAndWait("Settings");
        TapAndWait(setting);
        Restart();
        return std::pair(Sound::isSound(), game.world().Get<Haptics>().enabled);
    };
    // The three calls give sound off, then both off, then sound on again with haptics still off,
    // so neither setting overwrites the other in the save.
    EXPECT_EQ(toggleAndRestart("Sound"), std::pair(false, true));
    EXPECT_EQ(toggleAndRestart("Haptics"), std::pair(false, false));
    EXPECT_EQ(toggleAndRestart("Sound"), std::pair(true, false));

    TapAndWait("Settings");
    // The page has to show the restored values as well, not only apply them.
    EXPECT_FALSE(game.FindActive("Sound/Off"));
    EXPECT_TRUE(game.FindActive("Haptics/Off"));
}

TEST_F(MenuRoad, NoPageLetsATouchThroughToStartTheFightAndTheFightHidesTheMenu) {
    // A touch that reached the arena from one of these pages would start the fight.
    for (const char* tab : {"SkinsTab", "MovesTab"}) {
        TapAndWait(tab);
        EXPECT_FALSE(campaign.pilot.CanTouchArena()) << tab;
    }
    TapAndWait("FightTab");
    campaign.pilot.StartFight();
    game.Run(0.5f);
    for (const char* button : {"Settings", "SkinsTab", "Power/Upgrade"})
        EXPECT_FALSE(game.FindTappable(button)) << button;
}

TEST_F(MenuRoad, EverySkinCanWinAFight) {
    for (const GroupShopData& group : Shop().groupShopDatas) {
        for (const ShopParameterData* skin : group.itemShopParameters) {
            // The fighter is set directly from the skin's path, so locks and prices play no part.
            GameLogic::ins->SetPlayer(GameLogic::ins->GetResource(skin->itemPath));
            EXPECT_TRUE(campaign.PlayAttempt().isWon) << skin->id;
        }
    }
}

}  // namespace
}  // namespace vf

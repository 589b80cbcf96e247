/*
 * Plays whole stretches of the game without a window, through a scripted campaign, and checks that
 * runs repeat, that the curtain gives way to the fight and that a late-game fighter can win.
 */
#include "harness/campaign.h"

#include <gtest/gtest.h>

#include "combat/fighters/player.h"
#include "core/save/save_system.h"
#include "game/main/game_logic.h"
#include "game/main/ui_manager.h"
#include "harness/fight_referee.h"
#include "harness/state_hash.h"
#include "ui/screens/transition_ui.h"

namespace vf {
namespace {

uint64_t HashAfterFiveLevels(uint64_t seed) {
    HeadlessGame game({.seed = seed});
    FightReferee referee(game);
    WatchFights(game, referee);
    Campaign(game, seed).PlayThrough(5);
    return StateHash(game.world());
}

TEST(Campaign, ASeedDecidesTheWholeRun) {
    const uint64_t first = HashAfterFiveLevels(1);
    EXPECT_EQ(HashAfterFiveLevels(1), first);
    // Guards the check above: a hash that ignored the run would pass that one, but not this.
    EXPECT_NE(HashAfterFiveLevels(2), first);
}

TEST(Campaign, TheCurtainLiftsFromAFightThatBeganUnderIt) {
    HeadlessGame game;
    Campaign campaign(game, 1);
    campaign.ReachFight();
    UIManager::ins->transition->PlayIn(0.5f);
    campaign.pilot.StartFight();
    // Waits until the curtain blocks touches. Otherwise the next wait could succeed before it had
    // ever covered the arena.
    game.Await("the curtain", [&] { return !campaign.pilot.CanTouchArena(); });
    EXPECT_TRUE(game.RunUntil([&] { return campaign.pilot.CanTouchArena(); }, 5));
    EXPECT_TRUE(GameLogic::ins->isGame);
}

// Power does nothing for his weapon, so no upgrade could get him past a boss that is too tough for it.
TEST(Campaign, TheWizardCanWinTheLastLevels) {
    HeadlessGame game;
    FightReferee referee(game);
    WatchFights(game, referee);
    Campaign campaign(game, 1);
    campaign.ReachFight();
    SaveSystem::ins->parametersShop.Put({.id = "SkinHero"});
    // Stored before the skip to level 28, so that the fighter is already chosen when that level is
    // set up.
    SaveSystem::ins->parametersShop.Put({.id = "SkinWizard", .viewAds = 1, .isSelect = true});
    campaign.SkipToLevel(28);
    // Stops here if another fighter was spawned, since his wins would prove nothing about the
    // wizard.
    ASSERT_EQ(GameLogic::ins->gamePlayer->node().Name(), "wizard");
    // The levels have to be winnable without help from adverts.
    campaign.habits.watchesAdverts = false;
    EXPECT_NO_THROW(campaign.PlayThrough(30));
}

}  // namespace
}  // namespace vf

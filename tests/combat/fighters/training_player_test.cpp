/*
 * Checks that buying an upgrade in the training yard refills the stat it raises and no other.
 * Upgrades go through the upgrade manager's own items, and the effect is read from the player.
 */
#include "combat/fighters/training_player.h"

#include "combat/health/mob_parameter.h"
#include "core/stats/idle_parameter_data.h"
#include "game/training/yard_test.h"
#include "ui/upgrades/idle_parameter_data_upgrade_item.h"
#include "ui/upgrades/idle_parameter_data_upgrade_manager.h"

namespace vf {
namespace {

class TrainingPlayerTest : public YardTest {
protected:
    static void LevelUp(const IdleParameterData& stat) {
        TrainingGameLogic::ins->characterUpgradeParameterManager->GetUpgradeItem(stat.Id())->NextLevelParameter();
    }
};

TEST_F(TrainingPlayerTest, AnUpgradeRefillsItsOwnStatToTheNewMaximum) {
    Open();
    TrainingPlayer& player = Yard::Player();
    const float firstMaxLive = player.MaxLive();
    const float firstMaxEnergy = player.MaxEnergy();
    // Both stats are emptied first, so that a refill shows and the other stat can be seen to stay
    // put.
    player.Live(1);
    player.Energy(0);

    LevelUp(*player.maxLivePD);
    // More than the old maximum, so the refill uses the raised one.
    EXPECT_GT(player.mobParameter->live(), firstMaxLive);
    EXPECT_EQ(player.mobParameter->maxLive, player.MaxLive());
    EXPECT_EQ(player.Energy(), 0);
    EXPECT_TRUE(player.isColorAnim());

    LevelUp(*player.maxEnergyPD);
    EXPECT_GT(player.Energy(), firstMaxEnergy);
    EXPECT_FALSE(player.energyPopUpGo->IsActiveSelf());

    // After this the player no longer reacts to upgrades, so his health stays at 1.
    player.DeInitializeParameters();
    player.Live(1);
    LevelUp(*player.maxLivePD);
    EXPECT_EQ(player.Live(), 1);
}

}  // namespace
}  // namespace vf

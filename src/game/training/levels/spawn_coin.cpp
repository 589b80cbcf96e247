/*
 * Adds up game time to timeSpawn, then drops one pickup of random size at a random offset and
 * starts again.
 */
#include "game/training/levels/spawn_coin.h"

#include "engine/data/describe.h"
#include "game/training/pickups/currency_3d_unit.h"
#include "game/training/training_game_logic.h"

namespace vf {

VF_DESCRIBE(SpawnCoin) { VF_FIELDS(timeSpawn, currency3DUnit, offsetRange, amountRange); }

void SpawnCoin::FrameStep() {
    if (currentTime < timeSpawn) {
        currentTime += Time::Delta();
        return;
    }
    // Time that ran over is not carried into the next wait.
    currentTime = 0;
    const Vec3 offset{offsetRange.RandomValue(), 0, offsetRange.RandomValue()};
    TrainingGameLogic::ins->DropShards(currency3DUnit, node().Position() + offset, amountRange.RandomValue());
}

}  // namespace vf

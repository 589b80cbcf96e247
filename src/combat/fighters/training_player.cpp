#include "combat/fighters/training_player.h"

#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "game/training/training_game_logic.h"

namespace vf {

VF_DESCRIBE(TrainingPlayer) { VF_OPERATIONS(StartAction); }

void TrainingPlayer::StartAction() {
    if (!TrainingGameLogic::ins) return;
    TrainingGameLogic::ins->StartAction();
    // Enemies do not wait for the first touch. A death before it would otherwise never end the level.
    if (!mobParameter->isLive()) Dead();
}

void TrainingPlayer::Dead() {
    TrainingGameLogic* scene = TrainingGameLogic::ins;
    if (!scene || !scene->isGame) return;
    Character2::Dead();
    Energy(0);
    scene->isDoneTask = false;
    scene->EndLevel();
}

}  // namespace vf

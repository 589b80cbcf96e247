#include "combat/fighters/training_player.h"

#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "game/scene/scene_controller.h"

namespace vf {
namespace {

SceneController* Scene() { return dynamic_cast<SceneController*>(CoreGameLogic::coreIns.get()); }

}  // namespace

VF_DESCRIBE(TrainingPlayer) { VF_OPERATIONS(StartAction); }

void TrainingPlayer::StartAction() {
    if (!Scene()) return;
    Scene()->StartAction();
    // Enemies do not wait for the first touch. A death before it would otherwise never end the level.
    if (!mobParameter->isLive()) Dead();
}

void TrainingPlayer::Dead() {
    SceneController* scene = Scene();
    if (!scene || !scene->isGame) return;
    Character2::Dead();
    Energy(0);
    scene->isDoneTask = false;
    scene->EndLevel();
}

}  // namespace vf

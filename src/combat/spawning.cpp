#include "combat/spawning.h"

#include "core/context/core_game_logic.h"

namespace vf {

Node* SpawnParent() { return CoreGameLogic::coreIns ? CoreGameLogic::coreIns->OtherParent() : nullptr; }

void SpawnEffect(const Node* effect, Vec3 position, Vec3 direction, bool isPooled) {
    if (CoreGameLogic* scene = CoreGameLogic::coreIns) scene->CreateEffectGo(effect, position, direction, isPooled);
}

void SpawnScaledEffect(const Node* effect, Vec3 position, Vec3 direction, float scale) {
    if (CoreGameLogic* scene = CoreGameLogic::coreIns) scene->CreateEffectGo(effect, position, direction, scale, false);
}

}  // namespace vf

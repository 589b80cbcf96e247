/*
 * Forwards spawn requests to the current game scene and drops effect requests when there is none;
 * critical text takes its label from the pool instead.
 */
#include "combat/spawning.h"

#include "core/context/core_game_logic.h"
#include "engine/scene/pool.h"
#include "ui/floating/float_text_3d.h"

namespace vf {

Node* SpawnParent() { return CoreGameLogic::coreIns ? CoreGameLogic::coreIns->OtherParent() : nullptr; }

void SpawnEffect(const Node* effect, Vec3 position, Vec3 direction, bool isPooled) {
    if (CoreGameLogic* scene = CoreGameLogic::coreIns) scene->CreateEffectGo(effect, position, direction, isPooled);
}

void SpawnScaledEffect(const Node* effect, Vec3 position, Vec3 direction, float scale) {
    // The float in fourth place selects the overload that takes a scale, where SpawnEffect passes
    // its bool.
    if (CoreGameLogic* scene = CoreGameLogic::coreIns) scene->CreateEffectGo(effect, position, direction, scale, false);
}

void SpawnCriticalText(const FloatText3D* original, Vec3 position, const std::string& text) {
    if (!original) return;
    const Color color = CoreGameLogic::coreIns->criticalFloatColor;
    Pool::Spawn(&original->node(), SpawnParent())->Get<FloatText3D>()->Active(position, 1, text, color, 1, true);
}

}  // namespace vf

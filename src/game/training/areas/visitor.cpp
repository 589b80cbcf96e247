/*
 * Finds the player's components through the running game logic. The lookup is made afresh on each
 * call, so callers follow a change of player, and a missing logic, player or component gives null
 * rather than a failure.
 */
#include "game/training/areas/visitor.h"

#include "combat/fighters/character2.h"
#include "combat/health/mob_parameter.h"
#include "core/context/core_game_logic.h"

namespace vf {
namespace {

template <class T>
T* OfPlayer() {
    const Node* player = CoreGameLogic::coreIns ? CoreGameLogic::coreIns->GetPlayerTransform() : nullptr;
    return player ? player->Get<T>() : nullptr;
}

}  // namespace

Character2* Visitor() { return OfPlayer<Character2>(); }

Node* VisitorCentre() {
    const MobParameter* body = OfPlayer<MobParameter>();
    return body ? body->camTargetT.get() : nullptr;
}

}  // namespace vf

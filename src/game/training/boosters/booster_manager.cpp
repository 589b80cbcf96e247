/*
 * Passes calls on to the scene's boosters by matching their ids. It keeps no state of its own
 * beyond the list, whose entries must all be set because they are called without a check.
 */
#include "game/training/boosters/booster_manager.h"

#include "engine/data/describe.h"
#include "game/training/boosters/booster.h"

namespace vf {

VF_DESCRIBE(BoosterManager) {
    VF_FIELDS(boosters);
    VF_OPERATIONS(Initialize);
}

void BoosterManager::Initialize() {
    for (const Ref<Booster>& booster : boosters) booster->Resset();
}

Booster* BoosterManager::GetBooster(std::string_view id) const {
    const auto found = std::ranges::find_if(boosters, [id](const Ref<Booster>& each) { return each->Id() == id; });
    return found == boosters.end() ? nullptr : found->get();
}

void BoosterManager::ActiveBooster(std::string_view id, float value, const std::function<void()>& activeAction,
                                   const std::function<void()>& deactiveAction) {
    for (const Ref<Booster>& booster : boosters) {
        // Each match gets its own copy of deactiveAction, so with two boosters of one id both
        // callbacks run twice. A booster that is already running ignores the call, and its
        // callbacks with it.
        if (booster->Id() == id) booster->Active(value, activeAction, deactiveAction);
    }
}

}  // namespace vf

/*
 * Registers the fields and operations of an action and runs its end callback.
 */
#include "combat/actions/mob_action.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(MobAction) {
    VF_FIELDS(id, typeAction, typeFlow, layerMask);
    VF_OPERATIONS(Active, Deactive, Resset, Destroy, ActiveEndActiveHandler, ResetEndActiveHandler);
}

void MobAction::ActiveEndActiveHandler() {
    // Emptied before the call, so a new callback set from inside it is kept.
    if (const auto callback = std::exchange(OnEndHandler, nullptr)) callback();
}

}  // namespace vf

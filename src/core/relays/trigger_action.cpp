/*
 * Passes trigger entries and exits on as events, with `isTrigger` as the gate between the two
 * handlers.
 */
#include "core/relays/trigger_action.h"

#include "engine/data/describe.h"
#include "engine/physics/collider.h"

namespace vf {

VF_DESCRIBE(TriggerAction) {
    VF_FIELDS(onTriggerEnter, onTriggerExit, tags);
    VF_OPERATIONS(RessetTrigger);
}

void TriggerAction::SetTriggerEnterAction(std::function<void(Collider&)> action) {
    onTriggerEnter.RemoveAll();
    if (action) onTriggerEnter.Add(std::move(action));
}

void TriggerAction::TriggerEntered(Collider& other) {
    if (isTrigger || !AcceptsTag(tags, other.Tag())) return;
    // Set before the event, so a reset made by a listener is not overwritten.
    isTrigger = true;
    onTriggerEnter.Invoke(other);
}

void TriggerAction::TriggerExited(Collider& other) {
    // Any accepted body that leaves ends the entry, even if another one was reported.
    if (!isTrigger || !AcceptsTag(tags, other.Tag())) return;
    isTrigger = false;
    onTriggerExit.Invoke(other);
}

}  // namespace vf

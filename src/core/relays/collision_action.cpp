/*
 * Passes contacts on as events, with `isColission` as the gate between the two handlers.
 */
#include "core/relays/collision_action.h"

#include "engine/data/describe.h"
#include "engine/physics/collider.h"

namespace vf {

VF_DESCRIBE(CollisionAction) {
    VF_FIELDS(onCollisionEnter, onCollisionExit, tags);
    VF_OPERATIONS(RessetCollision);
}

void CollisionAction::SetCollisionEnterAction(std::function<void(const Collision&)> action) {
    onCollisionEnter.RemoveAll();
    if (action) onCollisionEnter.Add(std::move(action));
}

void CollisionAction::CollisionEntered(const Collision& collision) {
    if (isColission || !AcceptsTag(tags, collision.collider->Tag())) return;
    // Set before the event, so that a listener can call RessetCollision and have the next contact
    // reported.
    isColission = true;
    onCollisionEnter.Invoke(collision);
}

void CollisionAction::CollisionExited(const Collision& collision) {
    // The contact that ends need not be the one reported: any accepted tag will do. An end without
    // a collider is ignored.
    if (!isColission || !collision.collider || !AcceptsTag(tags, collision.collider->Tag())) return;
    isColission = false;
    onCollisionExit.Invoke(collision);
}

}  // namespace vf

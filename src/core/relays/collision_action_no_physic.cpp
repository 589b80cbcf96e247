/*
 * Casts a sphere forward from the node each frame and invokes the event on an accepted hit, then
 * holds back until a cast finds nothing.
 */
#include "core/relays/collision_action_no_physic.h"

#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace vf {

VF_DESCRIBE(CollisionActionNoPhysic) { VF_FIELDS(onCollisionEnter, radius, layerMask, tags); }

void CollisionActionNoPhysic::SetCollisionEnterAction(std::function<void(const CastHit&)> action) {
    onCollisionEnter.RemoveAll();
    if (action) onCollisionEnter.Add(std::move(action));
}

void CollisionActionNoPhysic::FrameStep() {
    const auto hit = Physics::CastSphere(node().Position(), radius, node().Forward(), radius, layerMask);
    if (!hit) {
        // Only an empty cast rearms the event. Passing straight from one collider to another, even
        // one with a refused tag, keeps `isColission` set.
        if (std::exchange(isColission, false)) Log("NO COLISION");
    } else if (!isColission && AcceptsTag(tags, hit->collider->Tag())) {
        Log("COLISION");
        isColission = true;
        onCollisionEnter.Invoke(*hit);
    }
}

}  // namespace vf

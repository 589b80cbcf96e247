/*
 * Pushes the body once at the start, normalising the random direction so that startForce alone
 * sets the strength.
 */
#include "core/motion/add_start_force.h"

#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(AddStartForce) { VF_FIELDS(rb, startForce, forceDirection); }

void AddStartForce::Started() {
    const Vec3 direction = Normalized(forceDirection.RandomValue());
    rb->AddForce(direction * startForce.RandomValue());
}

}  // namespace vf

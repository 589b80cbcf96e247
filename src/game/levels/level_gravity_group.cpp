/*
 * Only describes the two lists as data fields; Arena::SetGravityOf does the work on them.
 */
#include "game/levels/level_gravity_group.h"

#include "combat/health/mob_parameter.h"
#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(LevelGravityGroup) { VF_FIELDS(gravityMobs, gravityRigids); }

}  // namespace vf

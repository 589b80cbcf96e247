/*
 * Describes the fields that pair a drawn limb with its animated node.
 */
#include "combat/body/bone.h"

#include "engine/data/describe.h"
#include "engine/physics/rigid_body.h"

namespace vf {

VF_DESCRIBE(Bone) { VF_FIELDS(ragdolT, animT, boneRb, isLock); }

}  // namespace vf

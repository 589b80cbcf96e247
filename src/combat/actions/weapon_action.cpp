/*
 * Describes the weapon's slot and its partner's id as fields, leaving out the aim and the hold
 * flag.
 */
#include "combat/actions/weapon_action.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(WeaponAction) { VF_FIELDS(groupWeapon, idPairWeaponAction); }

}  // namespace vf

/*
 * Exposes the pickup's overridable calls as operations.
 */
#include "game/training/pickups/add_item_unit.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(AddItemUnit) { VF_OPERATIONS(Initialize, Active, Deactive, ActivePopUp, DeactivePopUp); }

}  // namespace vf

/*
 * Registers a waypoint's two flags as fields of its data description.
 */
#include "enemies/simple/move_point.h"

#include "engine/data/describe.h"

namespace vf {

VF_DESCRIBE(MovePoint) { VF_FIELDS(isLock, isFly); }

}  // namespace vf

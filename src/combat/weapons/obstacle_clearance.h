#pragma once

#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace vf {

/// Moves a point on the fight plane away from walls until a fighter fits there. `areaMin` is the room needed to the
/// left and below, in negative metres, and `areaMax` the room to the right and above. In a gap too narrow for both,
/// the left wall and the floor win.
Vec3 ClearOfObstacles(Vec3 point, Vec3 areaMin, Vec3 areaMax, LayerMask obstacles);

}  // namespace vf

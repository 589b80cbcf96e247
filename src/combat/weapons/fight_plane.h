#pragma once

#include "engine/base/math.h"

namespace vf {

/// Fights of the main mode happen at z = 0, though hands and feet reach out of that plane.
inline Vec3 OnFightPlane(Vec3 point) { return {point.x, point.y, 0}; }

}  // namespace vf

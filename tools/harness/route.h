#pragma once

#include <vector>

#include "engine/base/math.h"

namespace vf {

/// Whether a ball could fly from one point to the other without touching scenery.
bool IsLineClear(Vec3 from, Vec3 to);

/// A short way through the open air of the play plane, as points a step apart, the first being `from`.
/// If `to` is walled off it ends as close as it can get.
std::vector<Vec3> FindRoute(Vec3 from, Vec3 to);

}  // namespace vf

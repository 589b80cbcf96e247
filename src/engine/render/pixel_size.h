#pragma once

#include "engine/base/math.h"

namespace vf {

/// A size or a place in whole pixels.
using IVec2 = glm::ivec2;

}  // namespace vf

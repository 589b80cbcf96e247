#pragma once

#include "engine/base/random.h"

namespace vf {

/// The current world's generator for what only shows. Drawing from it never changes how a fight goes.
Random& LookRng();

}  // namespace vf

#pragma once

#include "engine/base/math.h"

namespace vf {

/// A ball that holds something whole.
struct BoundingSphere {
    Vec3 center{0.0f};
    float radius = 0.0f;
};

}  // namespace vf

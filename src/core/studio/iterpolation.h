#pragma once

#include <span>

namespace vf::Interpolation {

struct Iterpolation {
    /// Reads a table whose values are spread evenly over the times 0 to 1, joined by straight lines.
    static float IteprolateValue(float time, std::span<const float> values);
};

}  // namespace vf::Interpolation

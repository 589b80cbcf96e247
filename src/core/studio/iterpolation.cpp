/*
 * Reads a value between two neighbouring table entries.
 */
#include "core/studio/iterpolation.h"

#include "engine/base/math.h"

namespace vf::Interpolation {

float Iterpolation::IteprolateValue(float time, std::span<const float> values) {
    if (values.empty()) return 0;
    const size_t last = values.size() - 1;
    // For {0, 10, 40} at time 0.75 the position is 1.5, halfway from 10 to 40, which gives 25.
    const float position = Clamp01(time) * static_cast<float>(last);
    const auto index = static_cast<size_t>(position);
    return Lerp(values[index], values[std::min(index + 1, last)], position - static_cast<float>(index));
}

}  // namespace vf::Interpolation

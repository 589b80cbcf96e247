#pragma once

#include "engine/base/math.h"
#include "engine/data/declare.h"

namespace vf {

enum class TypeFunction { GeometricProgression, DescendingFunction, InterpolateFunction };
VF_ENUM(TypeFunction, GeometricProgression, DescendingFunction, InterpolateFunction)

/// Ways for a value to change with a level.
struct MathFunction {
    /// `startValue` at index 1, times `kof` for each further one.
    static float GeometricProgression(float startValue, float kof, int index) {
        return std::pow(kof, static_cast<float>(index) - 1) * startValue;
    }

    /// From `startValue` at index 0 down to nothing at `maxIndex`.
    static float DescendingFunction(float startValue, int index, int maxIndex) {
        return startValue - startValue / static_cast<float>(maxIndex) * static_cast<float>(index);
    }

    /// From `startValue` at index 0 to `endValue` at `maxIndex`, and no further.
    static float InterpolateFunction(float startValue, float endValue, int index, int maxIndex) {
        return Lerp(startValue, endValue, static_cast<float>(index) / static_cast<float>(maxIndex));
    }
};

}  // namespace vf

#pragma once

#include "core/stats/formulas/math_function.h"
#include "engine/scene/component.h"

namespace vf {

/// A formula on its own, for a value that grows with some level but is not a stat.
class ParameterFunction : public Component {
    VF_TYPE(ParameterFunction, Component)
public:
    virtual float GetFunction(int level) const = 0;
};

class GeometricParameterFunction : public ParameterFunction {
    VF_TYPE(GeometricParameterFunction, ParameterFunction)
public:
    float startValue = 0;  ///< At level 1.
    float kof = 1;

    static constexpr auto GeometricProgression = &MathFunction::GeometricProgression;

    float GetFunction(int level) const override { return GeometricProgression(startValue, kof, level); }
};

class SumParameterFunction : public ParameterFunction {
    VF_TYPE(SumParameterFunction, ParameterFunction)
public:
    float addKof = 0;

    float GetFunction(int level) const override { return addKof * static_cast<float>(level); }
};

}  // namespace vf

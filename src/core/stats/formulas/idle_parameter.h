#pragma once

#include "core/stats/formulas/math_function.h"
#include "core/stats/leveled_stat.h"
#include "engine/scene/component.h"

namespace vf {

/// A stat that lives on a node and takes its values from a formula rather than a table. Each subclass is one formula.
class IdleParameter : public Component, public LeveledStat {
    VF_TYPE(IdleParameter, Component)
public:
    double GetFunctionValue(int level) const final { return Formula(static_cast<float>(startValue), level); }

private:
    virtual float Formula(float /*start*/, int /*level*/) const { return 0; }
};

/// Grows by the same amount with each level.
class SumIdleParameter : public IdleParameter {
    VF_TYPE(SumIdleParameter, IdleParameter)
public:
    float addKof = 0;

private:
    float Formula(float start, int level) const override;
};

/// Grows by the same factor with each level.
class GeometricIdleParameter : public IdleParameter {
    VF_TYPE(GeometricIdleParameter, IdleParameter)
public:
    float kof = 1;

    static constexpr auto GeometricProgression = &MathFunction::GeometricProgression;

private:
    float Formula(float start, int level) const override { return GeometricProgression(start, kof, level); }
};

/// Grows evenly to reach `maxValue` at `maxLevel`.
class LerpIdleParameter : public IdleParameter {
    VF_TYPE(LerpIdleParameter, IdleParameter)
    float Formula(float start, int level) const override;
};

/// Grows by `add` at first, and by `kof` more with each level after that.
class Function0IdleParameter : public IdleParameter {
    VF_TYPE(Function0IdleParameter, IdleParameter)
public:
    float add = 0;
    float kof = 0;

private:
    float Formula(float start, int level) const override;
};

/// Each level's value is the last one's to the power of `pow`.
class PowIdleParameter : public IdleParameter {
    VF_TYPE(PowIdleParameter, IdleParameter)
public:
    float pow = 1;

private:
    float Formula(float start, int level) const override;
};

}  // namespace vf

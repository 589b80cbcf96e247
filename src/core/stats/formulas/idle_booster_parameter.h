#pragma once

#include <string>

#include "core/stats/level_table.h"
#include "engine/data/declare.h"

namespace vf {

class IdleParameter;

/// A table of values with the level that has been reached in it.
struct IdleParameterArrayValues {
    int level = 1;
    std::vector<float> values;

    int maxLevel() const { return static_cast<int>(values.size()); }
    float GetValue() const { return GetValue(level); }
    float GetValue(int atLevel) const { return ValueAtLevel(values, atLevel); }
    /// What the next level would add.
    float GetDelta() const { return level >= maxLevel() ? 0 : GetValue(level + 1) - GetValue(); }

    VF_RECORD(level, values)
};

/// Describes a booster that has levels of its own. Nothing looks its stat up, so switching it has no effect.
struct IdleBoosterParameter {
    std::string id;
    std::string parameterId;
    bool isActive = false;
    IdleParameterArrayValues values;

    void Initialize(int level) { values.level = level; }
    IdleParameter* GetIdleParameter() const { return nullptr; }
    void Active() {}
    void Deactive() {}

    VF_RECORD(id, parameterId, isActive, values)
};

}  // namespace vf

#pragma once

#include "engine/scene/component.h"

namespace vf {

enum class TypeIdleUpgrageFunction { Array, Sum, Lerp };
VF_ENUM(TypeIdleUpgrageFunction, Array, Sum, Lerp)

/// Gives an upgrade its value at each level.
class IdleUpgrageFunction {
public:
    virtual ~IdleUpgrageFunction() = default;
    virtual float GetValue(int /*level*/) const { return 0; }
};

class IdleUpgradeArrayFunction : public IdleUpgrageFunction {
public:
    std::vector<int> values;  ///< From level 1. A level outside the table reads the nearest end.

    float GetValue(int level) const override;
};

/// A level and its value, with an exchangeable function between them. Nothing of it is stored.
class IdleParameterUpgrade : public Component {
    VF_TYPE(IdleParameterUpgrade, Component)
public:
    /// Every named kind is served by a table.
    explicit IdleParameterUpgrade(TypeIdleUpgrageFunction kind = TypeIdleUpgrageFunction::Array);

    std::unique_ptr<IdleUpgrageFunction> function;
    float value = 0;

    int level() const { return level_; }
    void level(int level);
    float GetValue(int level) const { return function->GetValue(level); }

private:
    std::vector<int> Table() const;
    void Table(std::vector<int> values);

    int level_ = 0;
};

}  // namespace vf

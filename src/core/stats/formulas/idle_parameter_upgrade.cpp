/*
 * Keeps a level and its value in step: setting either the level or the table works the value out
 * again through the current function.
 */
#include "core/stats/formulas/idle_parameter_upgrade.h"

#include "core/stats/level_table.h"
#include "engine/data/describe.h"

namespace vf {

float IdleUpgradeArrayFunction::GetValue(int level) const { return static_cast<float>(ValueAtLevel(values, level)); }

VF_DESCRIBE(IdleParameterUpgrade) {
    type.Property("values", &Self::Table, &Self::Table);
    type.Property("level", &Self::level, &Self::level);
}

// There is a function from the start, as GetValue calls it without a null check. The test relies
// on Array and Lerp being the first and last kinds; a number outside them gets the base function,
// which returns 0.
IdleParameterUpgrade::IdleParameterUpgrade(TypeIdleUpgrageFunction kind) {
    if (kind >= TypeIdleUpgrageFunction::Array && kind <= TypeIdleUpgrageFunction::Lerp) {
        function = std::make_unique<IdleUpgradeArrayFunction>();
    } else {
        function = std::make_unique<IdleUpgrageFunction>();
    }
}

void IdleParameterUpgrade::level(int level) {
    level_ = level;
    value = GetValue(level);
}

std::vector<int> IdleParameterUpgrade::Table() const {
    const auto* table = dynamic_cast<const IdleUpgradeArrayFunction*>(function.get());
    // A function that is not a table reads as an empty list.
    return table ? table->values : std::vector<int>();
}

void IdleParameterUpgrade::Table(std::vector<int> values) {
    auto table = std::make_unique<IdleUpgradeArrayFunction>();
    table->values = std::move(values);
    function = std::move(table);
    // Same level, new table: this refreshes the value.
    level(level_);
}

}  // namespace vf

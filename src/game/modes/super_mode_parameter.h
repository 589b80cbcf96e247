#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vf {

/// Super mode's tables as remote configuration sends them: {"time": [60, 90], "power": [25, 50]}.
struct SuperModeParameter {
    std::vector<int> time;   ///< Seconds that each level adds.
    std::vector<int> power;  ///< Percent by which each level raises power.

    /// Nothing unless the text has that form, with at least one entry in each list.
    static std::optional<SuperModeParameter> Parse(std::string_view json);
};

}  // namespace vf

#pragma once

#include <optional>

#include "core/stats/idle_parameter_data.h"

namespace vf {

class Json;

/// A stat's table as remote configuration sends it: {"id": "power", "values": [100, 110]}.
struct ArrayIdleParameterDataConfig {
    std::string id;
    std::vector<double> values;

    /// Nothing unless the text has that form and at least one value.
    static std::optional<ArrayIdleParameterDataConfig> Parse(std::string_view json);
    static std::optional<ArrayIdleParameterDataConfig> From(const Json& json);
};

/// A stat whose values come from a table, which remote configuration may replace for the rest of the run.
class ArrayIdleParameterData : public IdleParameterData {
    VF_TYPE(ArrayIdleParameterData, IdleParameterData)
public:
    /// The values that the stat can take. A price may be nothing; a power that is nothing wins no fight.
    enum class TypeRange { NotNegative, Positive };

    std::vector<double> values;                ///< From level 1. A level outside the table reads the nearest end.
    TypeRange range = TypeRange::NotNegative;  ///< A remote table with a value outside it is refused.

    double GetFunctionValue(int level) const override;
    /// Takes over the remote table, or tries again when remote values arrive.
    void RefreshRemoteData() override;

private:
    void ApplyRemoteTable(const std::string& json);
    bool IsInRange(double value) const;
};

VF_ENUM(ArrayIdleParameterData::TypeRange, NotNegative, Positive)

}  // namespace vf

/*
 * Stores each remote value as text and converts it on reading, falling back to a default instead
 * of failing.
 */
#include "services/outside/remote_config_service.h"

#include <cmath>
#include <limits>

#include "engine/base/text.h"

namespace vf::Quillo {

RemoteValue RemoteValue::Of(std::string text) {
    RemoteValue value;
    value.text_ = std::move(text);
    return value;
}

RemoteValue RemoteValue::Of(double number) { return Of(ToText(number)); }

RemoteValue RemoteValue::Of(bool flag) { return Of(flag ? "true" : "false"); }

// Exact spellings only: "TRUE" reads as false.
bool RemoteValue::Bool() const { return text_ == "true" || text_ == "True" || text_ == "1"; }

double RemoteValue::Double() const { return ParseNumber(text_).value_or(0); }

std::int64_t RemoteValue::Whole() const { return TruncateToWhole(Double()); }

std::int64_t TruncateToWhole(double number) {
    // Not-a-number fails the comparison too and gives the smallest integer. Otherwise 2.9 becomes
    // 2 and -2.9 becomes -2.
    return std::abs(number) < 0x1p63 ? static_cast<std::int64_t>(number) : std::numeric_limits<std::int64_t>::min();
}

}  // namespace vf::Quillo

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"

namespace vf {

std::string ToText(bool value);    ///< "True" or "False".
std::string ToText(float value);   ///< The shortest form that reads back exactly.
std::string ToText(double value);  ///< The shortest form that reads back exactly.
std::string ToText(Vec2 value);    ///< "(1.00, 2.00)"
std::string ToText(Vec3 value);
inline std::string ToText(char value) { return {value}; }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value; }

template <class T>
requires std::is_integral_v<T> std::string ToText(T value) { return std::to_string(value); }

/// The enumerator's name, for an enumeration declared with VF_ENUM.
template <class T>
requires std::is_enum_v<T> std::string ToText(T value) {
    for (const auto& entry : EnumEntries(value)) {
        if (entry.value == static_cast<int>(value)) return entry.name;
    }
    return std::to_string(static_cast<int>(value));
}

/// Joins the texts of all its arguments.
template <class... Parts>
std::string Concat(const Parts&... parts) {
    std::string text;
    ((text += ToText(parts)), ...);
    return text;
}

/// 1234.56 with one decimal is "1234.6". Halves round away from zero.
std::string FormatFixed(double value, int decimals);
/// 1234.56 with one decimal is "1,234.6". Halves round away from zero.
std::string FormatGrouped(double value, int decimals);
/// 7 with four digits is "0007".
std::string FormatPadded(long long value, int digits);

/// None unless the whole text is one finite number.
std::optional<double> ParseNumber(std::string_view text);
/// "#RRGGBB" or "#RRGGBBAA"; the "#" is optional.
std::optional<Color> ParseColor(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace vf

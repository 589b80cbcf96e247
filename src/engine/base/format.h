#pragma once

#include <span>

#include "engine/base/text.h"

namespace vf {

/// A value for a gap in a pattern.
struct FormatArgument {
    template <class T>
    explicit FormatArgument(const T& value) : text(ToText(value)) {
        if constexpr (std::is_arithmetic_v<T> && sizeof(T) > 1) number = static_cast<double>(value);
    }

    std::string text;
    std::optional<double> number;
};

std::string FillPattern(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the numbered gaps of a pattern from data, such as "{0}/{1}". A number can be given a style: `{0:N1}` groups
/// thousands and keeps one decimal, `{0:F2}` keeps two, `{0:D4}` and `{0:0000}` pad with zeros.
/// A gap that has no argument is left as written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FillPattern(pattern, std::vector<FormatArgument>{FormatArgument(args)...});
}

}  // namespace vf

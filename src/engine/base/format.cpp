/*
 * Walks a pattern once from left to right, replacing each gap that has a matching argument and
 * copying everything else. Inserted text is not scanned again, so braces inside an argument stay
 * as they are.
 */
#include "engine/base/format.h"

namespace vf {
namespace {

bool IsDigit(std::string_view text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

std::string Styled(const FormatArgument& argument, std::string_view style) {
    if (!argument.number || style.empty()) return argument.text;
    const double number = *argument.number;
    // Tested first, since "00" has no style letter.
    if (style.find_first_not_of('0') == std::string_view::npos) {
        return FormatPadded(std::llround(number), static_cast<int>(style.size()));
    }
    // A style is one letter and one digit; others, such as "N10", fall back to the plain text.
    if (!IsDigit(style.substr(1))) return argument.text;
    const int digits = style[1] - '0';
    if (style[0] == 'N') return FormatGrouped(number, digits);
    if (style[0] == 'F') return FormatFixed(number, digits);
    return style[0] == 'D' ? FormatPadded(std::llround(number), digits) : argument.text;
}

/// `gap` is what stands between the braces.
std::optional<std::string> Filled(std::string_view gap, std::span<const FormatArgument> arguments) {
    const std::string_view index = gap.substr(0, gap.find(':'));
    // One digit only, so a pattern reaches arguments 0 to 9.
    if (!IsDigit(index) || index[0] - '0' >= std::ssize(arguments)) return std::nullopt;
    return Styled(arguments[index[0] - '0'], gap.substr(std::min<size_t>(2, gap.size())));
}

}  // namespace

std::string FillPattern(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close != std::string_view::npos ? Filled(pattern.substr(1, close - 1), arguments) : std::nullopt;
        // An unfilled gap gives up just its brace, and the search resumes behind it: "{{0}}" with
        // 5 becomes "{5}".
        text += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return text;
}

}  // namespace vf

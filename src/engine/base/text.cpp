/*
 * Turns values into text and text back into values. FormatGrouped builds on FormatFixed, so both
 * round alike; the parsers return nothing on malformed input instead of throwing.
 */
#include "engine/base/text.h"

#include <fmt/core.h>

#include <charconv>

namespace vf {

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(float value) { return fmt::format("{}", value); }
std::string ToText(double value) { return fmt::format("{}", value); }
std::string ToText(Vec2 value) { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); }
std::string ToText(Vec3 value) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z); }

std::string FormatFixed(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    const double unit = std::pow(10.0, decimals);
    // Rounding here sends halves away from zero, where fmt would take 0.125 with two decimals to
    // the even 0.12.
    const double rounded = std::abs(value) < 1e15 ? std::round(value * unit) / unit : value;
    // Minus zero is replaced, so -0.04 with one decimal reads 0.0, not -0.0.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatGrouped(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Commas go in from the right: 1234567.5 starts at the point, index 7, and gets them at 4 and
    // 1.
    for (size_t end = std::min(text.find('.'), text.size()); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string FormatPadded(long long value, int digits) {
    // The width counts the minus sign, so -7 with four digits gives -0007.
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    unsigned bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    return text.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

// Empty pieces are kept: "a,,b" split at commas gives three, and empty text gives one. The views
// point into the caller's characters, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace vf

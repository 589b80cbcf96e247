/*
 * Formats numbers, times and colours as label text, and shifts dates between a count from 1970 and
 * one from year 1. Truncate is the shared step that cuts fractions for RoundNumber and ToTime.
 */
#include "core/text/convert_format.h"

#include <ctime>

#include "engine/base/text.h"

namespace vf {
namespace {

// 719,162 days of 86,400 seconds.
constexpr double kSecondsBefore1970 = 62'135'596'800;

struct Magnitude {
    double from;  ///< Multiples of it count as round.
    double unit;
    const char* suffix;
};

// Thousands start at 10,000: four digits still fit every label.
constexpr Magnitude kMagnitudes[] = {{1e12, 1e12f, "T"}, {1e9, 1e9, "B"}, {1e6, 1e6, "M"}, {1e4, 1e3, "K"}};

Magnitude MagnitudeOf(double number) {
    // The table runs from largest to smallest, so the first match is the right one. Numbers below
    // 10,000, negative ones included, get no suffix.
    for (const Magnitude& magnitude : kMagnitudes) {
        if (number >= magnitude.from) return magnitude;
    }
    return {1, 1, ""};
}

std::string HexByte(float channel) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // The clamp keeps both digit indices within 0 to 15. A channel of 0.2 gives 51, written "33".
    const int byte = RoundToInt(Clamp01(channel) * 255);
    return {kDigits[byte / 16], kDigits[byte % 16]};
}

}  // namespace

std::string ConvertFormat::Number(double number, int countNum) {
    const Magnitude magnitude = MagnitudeOf(number);
    // 12,500 leaves 2,500 over 10,000 and keeps its decimals as 12.5K; 20,000 leaves nothing and
    // becomes 20K.
    const int decimals = std::fmod(number, magnitude.from) > 0 ? countNum : 0;
    return FormatGrouped(number / magnitude.unit, decimals) + magnitude.suffix;
}

double ConvertFormat::RoundNumber(double number, int countNum) {
    const double factor = std::pow(10.0f, static_cast<float>(countNum));
    // 2.349 with two decimals becomes 234.9, then 234, then 2.34.
    return Truncate(factor * number) / factor;
}

int ConvertFormat::Truncate(double number) { return RoundToInt(std::trunc(number)); }

double ConvertFormat::DateTimeToTime(double date) { return date + kSecondsBefore1970; }

double ConvertFormat::TimeToDateTime(double time) {
    const double universal = time - kSecondsBefore1970;
    const auto moment = static_cast<std::time_t>(universal);
    std::tm local{};
    localtime_r(&moment, &local);
    // The offset is the one in force at that moment, so daylight saving follows the date given,
    // not today. At two hours ahead it adds 7,200 seconds.
    return universal + static_cast<double>(local.tm_gmtoff);
}

std::string ConvertFormat::ToTime(float time) {
    const int seconds = Truncate(time);
    // Minutes are not split into hours: 3,725 seconds is "62:05".
    return Concat(FormatPadded(seconds / 60, 2), ':', FormatPadded(seconds % 60, 2));
}

std::string ConvertFormat::ColorString(std::string_view text, const Color& color) {
    return Concat("<color=#", HexByte(color.r), HexByte(color.g), HexByte(color.b), HexByte(color.a), '>', text,
                  "</color>");
}

}  // namespace vf

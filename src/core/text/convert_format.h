#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace vf {

/// Numbers and times as the player reads them and as the save file keeps them.
struct ConvertFormat {
    /// The short text of wallets and prices: 9,999, 12.5K, 20K, 1.5M, and on with B and T.
    /// `countNum` decimals are shown, or none for a round number.
    static std::string Number(double number, int countNum = 1);
    /// Cuts off, towards zero, all but `countNum` decimals. The digits kept must fit an int, or the result saturates.
    static double RoundNumber(double number, int countNum);
    /// Cuts off the fraction. Saturates instead of overflowing.
    static int Truncate(double number);

    /// From a local date as Time::Calendar gives it, to seconds since the start of year 1.
    static double DateTimeToTime(double date);
    /// From universal seconds since the start of year 1, to a local date as Time::Calendar gives it.
    static double TimeToDateTime(double time);
    /// Minutes and seconds: 125.9 is "02:05".
    static std::string ToTime(float time);

    /// Wraps text in a label's colour tag.
    static std::string ColorString(std::string_view text, const Color& color);
};

}  // namespace vf

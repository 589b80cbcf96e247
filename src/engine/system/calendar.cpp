/*
 * Reads the system clock as local seconds and formats such seconds as text. The zone offset is
 * added on reading, so formatting uses gmtime_r, which adds none.
 */
#include "engine/system/calendar.h"

#include <array>
#include <chrono>
#include <ctime>

namespace vf {

double ReadLocalCalendar() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t whole = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // Two hours east of UTC, tm_gmtoff adds 7200.
    return std::chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff);
}

std::string FormatCalendar(double seconds) {
    const auto whole = static_cast<std::time_t>(seconds);
    std::tm fields{};
    gmtime_r(&whole, &fields);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%F %T", &fields)};
}

}  // namespace vf

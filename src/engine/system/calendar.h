#pragma once

#include <string>

namespace vf {

/// The computer's local date and time, as seconds since 1 January 1970.
double ReadLocalCalendar();

/// Such seconds as "2026-12-26 13:05:09".
std::string FormatCalendar(double seconds);

}  // namespace vf

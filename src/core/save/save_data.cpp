/*
 * Stamps the current moment for the save and turns away numbers that cannot be stored.
 */
#include "core/save/save_data.h"

#include <chrono>

#include "core/text/convert_format.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace vf {
namespace {

int DayOfMonth(double date) {
    using namespace std::chrono;
    // Counts seconds from the start of 1970: 86400 falls on 2 January and gives 2.
    const sys_seconds moment{seconds{static_cast<long long>(date)}};
    return static_cast<int>(unsigned{year_month_day{floor<days>(moment)}.day()});
}

}  // namespace

TimeDataPair TimeDataPair::Now() {
    const double date = Time::Calendar();
    // Both parts come from one clock reading, so midnight cannot fall between them.
    return {DayOfMonth(date), ConvertFormat::DateTimeToTime(date)};
}

bool CheckStorable(const SaveParameterData& entry) {
    if (std::isfinite(entry.value)) return true;
    LogError("Not saving ", entry.value, " as \"", entry.id, "\"");
    return false;
}

}  // namespace vf

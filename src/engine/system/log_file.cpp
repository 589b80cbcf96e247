/*
 * Builds a sink that puts the local time before each line, marks errors, and leaves the size limit
 * to RollingFile.
 */
#include "engine/system/log_file.h"

#include <iostream>
#include <memory>

#include "engine/system/calendar.h"
#include "engine/system/rolling_file.h"

namespace vf {

LogSink LogToFile(const std::filesystem::path& path, bool verbose) {
    constexpr std::uintmax_t kMostBytes = 1 << 20;
    // RollingFile holds a stream and cannot be copied. Through the shared pointer, copies of the
    // sink share one stream and one byte count.
    return [file = std::make_shared<RollingFile>(path, kMostBytes), verbose](LogLevel level, std::string_view line) {
        const bool isError = level == LogLevel::Error;
        file->WriteLine(Concat(FormatCalendar(ReadLocalCalendar()), isError ? " error: " : " ", line));
        if (isError || verbose) std::cerr << line << '\n';
    };
}

}  // namespace vf

#pragma once

#include <functional>

#include "engine/base/text.h"

namespace vf {

enum class LogLevel { Debug, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends log lines to a sink for as long as it lives. Without one, errors go to the terminal.
class LogScope {
public:
    explicit LogScope(LogSink sink);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    LogSink outer_;
};

/// Safe on any thread: a sink is never entered twice at once.
void WriteLog(LogLevel level, std::string_view line);

template <class... Parts>
void Log(const Parts&... parts) {
    WriteLog(LogLevel::Debug, Concat(parts...));
}

/// For what should never happen. Shown on the terminal; fails tests and play tests.
template <class... Parts>
void LogError(const Parts&... parts) {
    WriteLog(LogLevel::Error, Concat(parts...));
}

}  // namespace vf

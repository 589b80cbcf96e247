/*
 * Routes log lines to one sink shared by all threads. Each scope remembers the sink it replaced,
 * so scopes must end in reverse order.
 */
#include "engine/base/log.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace vf {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

}  // namespace

LogScope::LogScope(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    outer_ = currentSink;
    // An empty sink leaves the outer one in force.
    if (sink) currentSink = std::move(sink);
}

LogScope::~LogScope() {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(outer_);
}

void WriteLog(LogLevel level, std::string_view line) {
    // Held while the sink runs, so a sink must not log or open a scope itself.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else if (level == LogLevel::Error) {
        std::cerr << line << '\n';
    }
}

}  // namespace vf

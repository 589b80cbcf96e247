#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace vf {

class Stopwatch {
public:
    /// Milliseconds since it was made or last asked.
    double Lap() {
        const auto before = std::exchange(start_, Clock::now());
        return std::chrono::duration<double, std::milli>(start_ - before).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

inline double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

/// The sample that this share of the others does not exceed: 0.99 for the 99th percentile.
inline double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(samples.size() - 1)));
    return samples.at(index);
}

inline void ReportMilliseconds(benchmark::State& state, double (*measure)(benchmark::UserCounters&)) {
    while (state.KeepRunning()) state.SetIterationTime(measure(state.counters) / 1000);
}

}  // namespace vf

/// Declares a benchmark whose median time is printed under `name`, in `unit`: kMicrosecond or kMillisecond.
#define VF_FIGURE(function, name, unit) \
    BENCHMARK(function)->Name(name)->Unit(benchmark::unit)->UseRealTime()->Repetitions(7)->MinTime(0.1)

/// Declares a figure that a function works out by itself, in milliseconds, from a whole run of the game.
#define VF_MEASURED_FIGURE(function, name)                    \
    BENCHMARK_CAPTURE(ReportMilliseconds, function, function) \
        ->Name(name)                                          \
        ->Unit(benchmark::kMillisecond)                       \
        ->UseManualTime()                                     \
        ->Iterations(1)                                       \
        ->Repetitions(3)

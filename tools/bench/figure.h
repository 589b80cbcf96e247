#pragma once

#include <benchmark/benchmark.h>

/// Declares a benchmark whose median time is printed under `name`, in `unit`: kMicrosecond or kMillisecond.
#define VF_FIGURE(function, name, unit) \
    BENCHMARK(function)->Name(name)->Unit(benchmark::unit)->UseRealTime()->Repetitions(7)->MinTime(0.1)

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

/// Prints one `name value` line for the median of each benchmark, and one for each of its counters.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.repetitions > 1 && run.aggregate_name != "median") continue;
            std::printf("%s %.3f\n", run.run_name.function_name.c_str(), run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters) std::printf("%s %.3f\n", name.c_str(), counter.value);
        }
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}

// The shared main of the benchmark programs: runs every benchmark with interleaved repetitions
// and prints, at the end, the time ratio of each of our benchmarks to its peer's.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessaro::bench {

struct RatioPair {
    const char* label;
    const char* ours;
    const char* peer;
};

// Keeps each benchmark's median CPU time. CPU time, because the machines that run this are often
// shared and wall time then counts other programs' turns; medians, because single runs vary.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name))) {
                times_[name] =
                    run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(run.time_unit);
                if (median) medians_[name] = true;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const RatioPair& pair) const {
        const auto a = times_.find(pair.ours), b = times_.find(pair.peer);
        if (a == times_.end() || b == times_.end() || b->second <= 0) return;
        std::printf("ratio %-34s %8.3f   (%s / %s)\n", pair.label, a->second / b->second, pair.ours,
                    pair.peer);
    }

private:
    std::map<std::string, double> times_;  // seconds per iteration
    std::map<std::string, bool> medians_;
};

// Repetitions are interleaved at random so that a change in machine load hits both sides of a
// pair alike. Flags given on the command line come later and win.
inline int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs,
                         const char* repetitions = "--benchmark_repetitions=10") {
    std::vector<char*> args = {argv[0]};
    std::string flags[] = {repetitions, "--benchmark_enable_random_interleaving=true",
                           "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : flags) args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nTime ratios, ours / peer (below 1: ours is faster):\n");
    for (const RatioPair& pair : pairs) reporter.PrintRatio(pair);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tessaro::bench

#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// Runs the registered benchmarks with the console reporter, then prints one line
/// "ratio NAME: X.XX" for every pair (ours, reference) of benchmark names given, from the
/// real time per iteration measured in this same run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const std::string& name, const std::string& ours,
                    const std::string& reference) const {
        const auto a = times_.find(ours), b = times_.find(reference);
        if (a == times_.end() || b == times_.end() || b->second <= 0) return;
        std::printf("ratio %s: %.2f\n", name.c_str(), a->second / b->second);
    }

  private:
    std::map<std::string, double> times_;
};

/// main() body shared by the benchmark executables: ratios are (name, ours, reference).
inline int runWithRatios(
    int argc, char** argv,
    const std::vector<std::tuple<std::string, std::string, std::string>>& ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, ours, reference] : ratios) reporter.printRatio(name, ours, reference);
    benchmark::Shutdown();
    return 0;
}

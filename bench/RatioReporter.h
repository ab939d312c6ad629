#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

/// Runs the registered benchmarks with the console reporter, then prints one line
/// "ratio NAME: X.XX" for every pair (ours, reference) of benchmark names given, from the
/// real time per iteration measured in this same run. With --benchmark_repetitions=N the
/// medians are compared, which steadies the figure on a shared machine.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto& id = run.run_name;
            const std::string name = id.function_name + (id.args.empty() ? "" : "/" + id.args);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const std::string& name, const std::string& ours,
                    const std::string& reference) const {
        const double a = timeOf(ours), b = timeOf(reference);
        if (a <= 0 || b <= 0) return;
        std::printf("ratio %s: %.2f\n", name.c_str(), a / b);
    }

  private:
    double timeOf(const std::string& name) const {
        if (auto it = medians_.find(name); it != medians_.end()) return it->second;
        auto it = times_.find(name);
        return it == times_.end() ? 0 : it->second;
    }

    std::map<std::string, double> times_;    // the last repetition of each benchmark
    std::map<std::string, double> medians_;  // with repetitions: their median
};

/// main() body shared by the benchmark executables: ratios are (name, ours, reference).
inline int runWithRatios(
    int argc, char** argv,
    const std::vector<std::tuple<std::string, std::string, std::string>>& ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    std::printf("\n");  // the table's last line may end in a colour reset, not a line break
    for (const auto& [name, ours, reference] : ratios) reporter.printRatio(name, ours, reference);
    benchmark::Shutdown();
    return 0;
}

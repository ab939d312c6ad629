#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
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

    /// False when either benchmark did not run (filtered out).
    bool printRatio(const std::string& name, const std::string& ours,
                    const std::string& reference) const {
        const double a = timeOf(ours), b = timeOf(reference);
        if (a <= 0 || b <= 0) return false;
        std::printf("ratio %s: %.2f\n", name.c_str(), a / b);
        return true;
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

/// One figure a benchmark executable prints: ours over the reference, and the goal it must stay
/// at or under (0: no goal).
struct Ratio {
    std::string name, ours, reference;
    double goal = 0;
};

/// main() body shared by the benchmark executables. After the tables it prints "ratio NAME: X.XX"
/// for each figure and, for those with a goal, "goal NAME: X.XX" (tools/bench.sh sums them up).
inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    std::printf("\n");  // the table's last line may end in a colour reset, not a line break
    for (const Ratio& r : ratios) {
        if (!reporter.printRatio(r.name, r.ours, r.reference) || r.goal <= 0) continue;
        std::printf("goal %s: %.2f\n", r.name.c_str(), r.goal);
    }
    benchmark::Shutdown();
    return 0;
}

#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// Runs the registered benchmarks with the console reporter, then prints for every pair (ours,
/// reference) of benchmark names given "ratio NAME: X.XX" and "range NAME: MIN MAX", from the
/// real time per iteration measured in this same run: with --benchmark_repetitions=N each
/// repetition of ours is set against the same repetition of the reference, and the ratio is the
/// median of those N, which steadies the figure on a shared machine.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto& id = run.run_name;
            const std::string name = id.function_name + (id.args.empty() ? "" : "/" + id.args);
            if (run.run_type == Run::RT_Iteration)
                times_[name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// False when either benchmark did not run (filtered out).
    bool printRatio(const std::string& name, const std::string& ours,
                    const std::string& reference) const {
        std::vector<double> ratios = ratiosOf(ours, reference);
        if (ratios.empty()) return false;
        std::sort(ratios.begin(), ratios.end());
        const size_t n = ratios.size();
        const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
        std::printf("ratio %s: %.2f\n", name.c_str(), median);
        std::printf("range %s: %.2f %.2f\n", name.c_str(), ratios.front(), ratios.back());
        return true;
    }

  private:
    /// One ratio per repetition that both benchmarks ran.
    std::vector<double> ratiosOf(const std::string& ours, const std::string& reference) const {
        const auto a = times_.find(ours), b = times_.find(reference);
        std::vector<double> ratios;
        if (a == times_.end() || b == times_.end()) return ratios;
        for (size_t i = 0; i < std::min(a->second.size(), b->second.size()); ++i)
            if (a->second[i] > 0 && b->second[i] > 0) ratios.push_back(a->second[i] / b->second[i]);
        return ratios;
    }

    std::map<std::string, std::vector<double>> times_;  // each repetition's, in order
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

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
            if (run.run_type != Run::RT_Iteration) continue;
            times_[name].push_back(run.GetAdjustedRealTime());
            for (const auto& [counter, value] : run.counters) counters_[name][counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// False when either benchmark did not run (filtered out). With `per`, each side's time is
    /// divided by its counter of that name first (time per object, say).
    bool printRatio(const std::string& name, const std::string& ours, const std::string& reference,
                    const std::string& per = {}) const {
        std::vector<double> ratios = ratiosOf(ours, reference);
        if (!per.empty()) {
            const double a = counterOf(ours, per), b = counterOf(reference, per);
            if (a <= 0 || b <= 0) return false;
            for (double& ratio : ratios) ratio *= b / a;
        }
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

    double counterOf(const std::string& benchmark, const std::string& counter) const {
        const auto found = counters_.find(benchmark);
        if (found == counters_.end()) return 0;
        const auto value = found->second.find(counter);
        return value == found->second.end() ? 0 : static_cast<double>(value->second);
    }

    std::map<std::string, std::vector<double>> times_;               // each repetition's, in order
    std::map<std::string, std::map<std::string, double>> counters_;  // the last repetition's
};

/// One figure a benchmark executable prints: ours over the reference, and the goal it must stay
/// at or under (0: no goal); with `per`, of the times per unit of that counter.
struct Ratio {
    std::string name, ours, reference;
    double goal = 0;
    std::string per = {};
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
        if (!reporter.printRatio(r.name, r.ours, r.reference, r.per) || r.goal <= 0) continue;
        std::printf("goal %s: %.2f\n", r.name.c_str(), r.goal);
    }
    benchmark::Shutdown();
    return 0;
}

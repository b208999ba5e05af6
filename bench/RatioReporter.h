#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace dh::bench {

// Prints as the console does and keeps every repetition's CPU time per iteration and its
// counters, so a benchmark's main can print its ratio against the baseline measured in the
// same run. Ratios are of medians of the repetitions: one repetition on a shared machine
// can land far from the others, and CPU time leaves out the time other processes take.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Repetitions a run makes unless the command line asks for another number.
    static constexpr int defaultRepetitions = 5;

    // benchmark::Initialize with --benchmark_repetitions added when it is not given.
    static void Initialize(int* argc, char** argv) {
        static std::string repetitions = "--benchmark_repetitions=" + std::to_string(defaultRepetitions);
        static std::vector<char*> args;
        args.assign(argv, argv + *argc);
        const bool given = std::any_of(args.begin(), args.end(), [](const char* a) {
            return std::string_view(a).starts_with("--benchmark_repetitions");
        });
        if (!given) args.push_back(repetitions.data());
        int count = static_cast<int>(args.size());
        args.push_back(nullptr);
        benchmark::Initialize(&count, args.data());
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred || r.iterations <= 0) continue;
            const std::string name = r.run_name.str();
            perRepetition[name].push_back(r.GetAdjustedCPUTime());
            for (const auto& [counter, value] : r.counters)
                countersPerRepetition[name + "/" + counter].push_back(value);
        }
    }

    // Median CPU time per iteration over the repetitions, or 0 when it did not run.
    double Median(const std::string& name) const { return MedianOf(perRepetition, name); }
    double Counter(const std::string& name) const { return MedianOf(countersPerRepetition, name); }
    bool HasCounter(const std::string& name) const { return countersPerRepetition.contains(name); }

    // ours / baseline per iteration, medians, or 0 when either did not run.
    double Ratio(const std::string& ours, const std::string& baseline) const {
        const double b = Median(baseline);
        return b > 0 ? Median(ours) / b : 0.0;
    }

private:
    static double MedianOf(const std::map<std::string, std::vector<double>>& table, const std::string& name) {
        const auto found = table.find(name);
        if (found == table.end() || found->second.empty()) return 0.0;
        std::vector<double> values = found->second;
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    }

    std::map<std::string, std::vector<double>> perRepetition;
    std::map<std::string, std::vector<double>> countersPerRepetition;
};

}  // namespace dh::bench

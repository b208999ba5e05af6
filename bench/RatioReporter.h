#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace dh::bench {

// Prints as the console does and keeps each run's time per iteration and its counters, so a
// benchmark's main can print its ratio against the baseline measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.iterations <= 0) continue;
            perIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
            for (const auto& [name, counter] : r.counters) counters[r.benchmark_name() + "/" + name] = counter.value;
        }
    }

    // ours / baseline per iteration, or 0 when either did not run.
    double Ratio(const std::string& ours, const std::string& baseline) const {
        const auto a = perIteration.find(ours);
        const auto b = perIteration.find(baseline);
        if (a == perIteration.end() || b == perIteration.end() || b->second <= 0) return 0.0;
        return a->second / b->second;
    }

    std::map<std::string, double> perIteration;
    std::map<std::string, double> counters;
};

}  // namespace dh::bench

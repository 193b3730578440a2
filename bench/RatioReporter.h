#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints the usual table, then one line per pair of runs named "<case>/ours" and
// "<case>/peer": the ratio of their mean real times, measured in the same process.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.benchmark_name();
            const auto slash = name.rfind('/');
            if (slash == std::string::npos)
                continue;
            // Seconds, whatever unit the case reports in.
            m_times[name.substr(0, slash)][name.substr(slash + 1)]
                = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-40s %14s %14s %10s\n", "case", "ours", "peer", "ours/peer");
        for (const auto& [name, sides] : m_times) {
            const auto ours = sides.find("ours");
            const auto peer = sides.find("peer");
            if (ours == sides.end() || peer == sides.end())
                continue;
            std::printf("%-40s %11.3f us %11.3f us %10.2f\n", name.c_str(), ours->second * 1e6, peer->second * 1e6,
                ours->second / peer->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_times;
};

/*
 * Times the reading of a marks file of a million dated lines, and the lookup of single months in
 * the result. The text is built once, on the first call of millionLines(), and all the cases share
 * it. Two cases parse it in full, one through MarksFile and one with the standard library alone,
 * and the endings of their names let RatioReporter pair them; the third parses once, untimed, and
 * measures the lookups.
 */
#include "calendar/MarksFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int lineCount = 1000000;

// A million date lines over 9,000 years, some closed, some comments, as a marks file holds them.
const std::string& millionLines()
{
    static const std::string text = [] {
        std::string made;
        // A date line takes at most 31 characters with its mark, six-digit number and line feed,
        // so 40 a line leaves room for the comment lines without regrowth.
        made.reserve(static_cast<std::size_t>(lineCount) * 40);
        std::chrono::sys_days day = std::chrono::sys_days(std::chrono::year(1000) / 1 / 1);
        for (int i = 0; i < lineCount; ++i) {
            const std::chrono::year_month_day date(day);
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
            if (i % 100 == 0)
                made += "# a comment line\n";
            made += (i % 7 == 0 ? "!" : "") + std::string(buffer) + " Note number " + std::to_string(i) + "\n";
            // Steps of 2, 3 and 4 days average 3, so the lines span about 3,000,000 days and end
            // in the year 9213, still four digits wide.
            day += std::chrono::days(i % 3 + 2);
        }
        return made;
    }();
    return text;
}

void marks_ours(benchmark::State& state)
{
    const std::string& text = millionLines();
    for (auto _ : state) {
        const DayMarks marks = MarksFile::parse(text, "'bench'");
        benchmark::DoNotOptimize(marks.isEmpty());
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
}

// The plain way with the standard library: a stream's lines, the date read with from_chars and
// checked by chrono, the marks sorted by day.
void marks_peer(benchmark::State& state)
{
    const std::string& text = millionLines();
    for (auto _ : state) {
        std::istringstream in(text);
        std::vector<std::pair<int, std::pair<std::string, bool>>> marks;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line.front() == '#')
                continue;
            const bool closed = line.front() == '!';
            const std::size_t at = closed ? 1 : 0;
            int y = 0;
            unsigned m = 0, d = 0;
            // The offsets count from `at`, past the mark: in "!1000-01-01 Note number 0" the year
            // starts at 1, the month at 6, the day at 9 and the note at 12.
            std::from_chars(line.data() + at, line.data() + at + 4, y);
            std::from_chars(line.data() + at + 5, line.data() + at + 7, m);
            std::from_chars(line.data() + at + 8, line.data() + at + 10, d);
            const std::chrono::year_month_day date { std::chrono::year(y), std::chrono::month(m), std::chrono::day(d) };
            if (!date.ok())
                continue;
            marks.emplace_back(std::chrono::sys_days(date).time_since_epoch().count(),
                std::pair { line.substr(at + 11), closed });
        }
        std::stable_sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(marks.data());
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
}

// The marks of one month out of the million, as each layout asks for them.
void month_ours(benchmark::State& state)
{
    const DayMarks marks = MarksFile::parse(millionLines(), "'bench'");
    int month = 0;
    for (auto _ : state) {
        // Walks January 2026 to December 2075, then starts over: step 599 asks for month 12 of
        // 2075, step 600 for month 1 of 2026.
        const auto shown = marks.inMonth(month % 12 + 1, 2026 + month / 12 % 50);
        benchmark::DoNotOptimize(shown.data());
        ++month;
    }
}

} // namespace

BENCHMARK(marks_ours)->Name("marks file, 1,000,000 lines/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(marks_peer)->Name("marks file, 1,000,000 lines/peer")->Unit(benchmark::kMillisecond);
// The name holds no slash, so RatioReporter leaves this case out of its ratios.
BENCHMARK(month_ours)->Name("marks of a shown month, of 1,000,000")->Unit(benchmark::kMicrosecond);

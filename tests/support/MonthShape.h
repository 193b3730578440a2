#pragma once

#include <chrono>
#include <string>

// Where a month lies in the 37-cell grid (`firstDay` in column 1, Sunday unless given),
// worked out with std::chrono's calendar rather than the code under test: the oracle of the
// layout tests, the fuzzers and the benchmark's peer.
struct MonthShape {
    int firstCell;
    int length;

    static MonthShape of(std::chrono::year_month shown, std::chrono::weekday firstDay = std::chrono::Sunday)
    {
        using namespace std::chrono;
        return { static_cast<int>((weekday(sys_days(shown / 1)) - firstDay).count()) + 1,
            static_cast<int>(static_cast<unsigned>((shown / last).day())) };
    }
    static MonthShape of(int year, int month, std::chrono::weekday firstDay = std::chrono::Sunday)
    {
        return of(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)), firstDay);
    }

    int lastCell() const { return firstCell + length - 1; }
    bool contains(int cell) const { return cell >= firstCell && cell <= lastCell(); }
    // The day shown in `cell`, or one space outside the month.
    std::string cellText(int cell) const { return contains(cell) ? std::to_string(cell - firstCell + 1) : " "; }
};

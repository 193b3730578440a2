#pragma once

#include "calendar/DayMark.h"
#include "calendar/MarkRepeats.h"
#include "core/DateValue.h"

#include <memory>
#include <utility>
#include <vector>

// The marks a file gives: days with notes, some closed. Single days are kept sorted by day,
// in the order they were read within a day; recurring ones by their rule, worked out for
// the month asked about.
class DayMarks {
public:
    DayMarks() = default;
    DayMarks(DayMarks&&) = default;
    DayMarks& operator=(DayMarks&&) = default;

    void add(DateValue day, DayMark mark);
    void addRepeats(std::unique_ptr<MarkRepeats> repeats);
    // Sorts what was added; the reader calls it once after the last mark.
    void finish();

    bool isEmpty() const { return m_days.empty() && m_repeats.empty(); }
    // The marks on `day`, single ones first, each in the order read.
    std::vector<DayMark> on(DateValue day) const;
    // Calls `visit` with the day of each single mark, in order of days (recurring ones aside).
    template <class Visit>
    void eachDay(Visit visit) const
    {
        for (const auto& [day, mark] : m_days)
            visit(day);
    }
    // Whether a mark closes `day`.
    bool isClosed(DateValue day) const;
    // The marks of each day of `month` in `year`: element 0 is the first day's.
    std::vector<std::vector<DayMark>> inMonth(int month, int year) const;

private:
    std::vector<std::vector<DayMark>> between(DateValue first, DateValue last) const;

    std::vector<std::pair<DateValue, DayMark>> m_days;
    std::vector<std::unique_ptr<MarkRepeats>> m_repeats;
};

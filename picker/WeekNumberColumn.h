#pragma once

#include "calendar/MonthGrid.h"

#include <array>

class Calendar;
class StaticText;

// Each row's ISO 8601 week number, in a column before the grid; a screen reader hears
// "week 51". Rows that hold no day of the month show none.
class WeekNumberColumn {
public:
    static constexpr int rowCount = MonthGrid::rowCount;

    // Makes the column's labels in the window.
    explicit WeekNumberColumn(Calendar& calendar);

    // Row 1 to 6.
    StaticText& label(int row) const { return *m_labels.at(static_cast<std::size_t>(row - 1)); }
    void monthLaidOut();

private:
    Calendar& m_calendar;
    std::array<StaticText*, rowCount> m_labels {};
};

#pragma once

#include "core/DateValue.h"

#include <chrono>
#include <optional>

// How a month falls into the calendar's grid: 37 cells, seven to a row under the weekday
// heads, the first column headed by the first day of the week. The 1st takes the cell of
// its weekday in the first row (cells 1 to 7) and the days follow it; the sixth row holds
// cells 36 and 37 only, where a 31-day month whose 1st lies in cell 7 ends. Cells, rows and
// columns count from 1.
class MonthGrid {
public:
    static constexpr int columnCount = 7;
    static constexpr int rowCount = 6;
    static constexpr int cellCount = 37;
    // Cells 7 to 28 hold a day in every month; those before and after may lie outside it.
    static constexpr int lastLeadingCell = 6;
    static constexpr int firstTrailingCell = 29;

    // The cells of one row, first and last included.
    struct Cells {
        int first, last;
        friend bool operator==(const Cells&, const Cells&) = default;
    };

    // Throws std::invalid_argument for a month or weekday chrono does not count as valid.
    MonthGrid(std::chrono::year_month month, std::chrono::weekday firstDayOfWeek);
    // The grid of the month `dayOfMonth` lies in.
    MonthGrid(DateValue dayOfMonth, std::chrono::weekday firstDayOfWeek);
    // The grid of a month of another calendar system: `length` days (28 to 31) from `first`.
    // month() is then the Gregorian month of its first day, and counts for nothing.
    MonthGrid(std::chrono::sys_days first, int length, std::chrono::weekday firstDayOfWeek);

    std::chrono::year_month month() const { return m_month; }
    std::chrono::weekday firstDayOfWeek() const { return m_firstDayOfWeek; }
    // The cell of the 1st, 1 to 7.
    int firstCell() const { return m_firstCell; }
    // The number of days, 28 to 31.
    int length() const { return m_length; }
    int lastCell() const { return m_firstCell + m_length - 1; }
    // The rows that hold a day of the month, from the first: 4 to 6.
    int rowsUsed() const { return rowOf(lastCell()); }

    // The cell of day number `day`; 0 for a number the month does not have.
    int cellOf(int day) const;
    // The cell of `date`; 0 for a date of another month.
    int cellOf(DateValue date) const;
    // The day number `cell` shows; nothing for a cell outside the month, or no cell at all.
    std::optional<int> dayOf(int cell) const;
    bool holdsDay(int cell) const { return cell >= firstCell() && cell <= lastCell(); }
    // The day that `row` and `column` stand for, counting on into the months around: the
    // rows are whole weeks even where the sixth has no cell. Reaches the years just outside
    // the supported dates around January 1000 and December 9999.
    std::chrono::sys_days dayAt(int row, int column) const;

    // These throw std::out_of_range for a cell, row or column that is not in the grid.
    static int rowOf(int cell);
    static int columnOf(int cell);
    static Cells cellsOfRow(int row);
    // The cell at `row` and `column`; 0 in the sixth row past cell 37. Usable in constant
    // expressions, as the window's layout table is.
    static constexpr int cellAt(int row, int column)
    {
        if (row < 1 || row > rowCount || column < 1 || column > columnCount)
            placeOutsideGrid(row, column); // throws
        const int cell = (row - 1) * columnCount + column;
        return cell <= cellCount ? cell : 0;
    }

    static bool canLieOutsideMonth(int cell) { return cell <= lastLeadingCell || cell >= firstTrailingCell; }

private:
    // Throws std::out_of_range for a place outside the grid, naming it.
    static void placeOutsideGrid(int row, int column);

    std::chrono::year_month m_month;
    std::chrono::sys_days m_first;
    bool m_ofOtherSystem { false };
    std::chrono::weekday m_firstDayOfWeek;
    int m_firstCell;
    int m_length;
};

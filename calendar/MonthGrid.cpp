/*
 * Places a month's days in the grid by two numbers, the cell of the 1st and the month's length,
 * which the constructors work out once. Conversions between days and cells are offsets from that
 * first cell, while those between cells, rows and columns are static and the same for any month.
 * Places outside the grid throw; days and cells outside the month give 0 or nothing.
 */
#include "calendar/MonthGrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace std::chrono;

namespace {

void checkCell(int cell)
{
    if (cell < 1 || cell > MonthGrid::cellCount)
        throw std::out_of_range("There is no cell " + std::to_string(cell) + " in the month grid.");
}

void checkPlace(int row, int column)
{
    if (row < 1 || row > MonthGrid::rowCount || column < 1 || column > MonthGrid::columnCount)
        throw std::out_of_range(
            "There is no row " + std::to_string(row) + ", column " + std::to_string(column) + " in the month grid.");
}

} // namespace

// The initializers run before the check in the body, so an invalid month gets a default m_first
// until the exception is thrown. Weekday differences run from 0 to 6: a 1st on Saturday in weeks
// from Monday gives 5, so cell 6.
MonthGrid::MonthGrid(year_month month, weekday firstDayOfWeek)
    : m_month(month)
    , m_first(month.ok() ? sys_days(month / 1) : sys_days())
    , m_firstDayOfWeek(firstDayOfWeek)
{
    if (!month.ok() || !firstDayOfWeek.ok())
        throw std::invalid_argument("A month grid needs a valid month and first day of the week.");
    // The 1st stands as many columns from the first as its weekday lies after that day.
    m_firstCell = static_cast<int>((weekday(sys_days(month / 1)) - firstDayOfWeek).count()) + 1;
    m_length = static_cast<int>(static_cast<unsigned>((month / last).day()));
}

MonthGrid::MonthGrid(DateValue dayOfMonth, weekday firstDayOfWeek)
    : MonthGrid(year(dayOfMonth.year()) / std::chrono::month(static_cast<unsigned>(dayOfMonth.month())), firstDayOfWeek)
{
}

MonthGrid::MonthGrid(sys_days first, int length, weekday firstDayOfWeek)
    : m_month(year_month_day(first).year() / year_month_day(first).month())
    , m_first(first)
    , m_ofOtherSystem(true)
    , m_firstDayOfWeek(firstDayOfWeek)
{
    // With at most 31 days from cell 7 at the latest, the last day falls in cell 37 at most.
    if (length < 28 || length > 31 || !firstDayOfWeek.ok())
        throw std::invalid_argument("A month grid needs 28 to 31 days and a valid first day of the week.");
    m_firstCell = static_cast<int>((weekday(first) - firstDayOfWeek).count()) + 1;
    m_length = length;
}

int MonthGrid::cellOf(int day) const
{
    return day >= 1 && day <= m_length ? m_firstCell + day - 1 : 0;
}

int MonthGrid::cellOf(DateValue date) const
{
    if (m_ofOtherSystem) {
        // Counted in days from m_first, as Gregorian month and day numbers do not fit this grid.
        // The range is tested before the result is narrowed to int.
        const long long day = (sys_days(days(static_cast<long long>(date.julianDayNumber()) - 2440588)) - m_first).count() + 1;
        return day >= 1 && day <= m_length ? cellOf(static_cast<int>(day)) : 0;
    }
    if (date.year() != static_cast<int>(m_month.year()) || date.month() != static_cast<int>(static_cast<unsigned>(m_month.month())))
        return 0;
    return cellOf(date.day());
}

std::optional<int> MonthGrid::dayOf(int cell) const
{
    if (!holdsDay(cell))
        return std::nullopt;
    return cell - m_firstCell + 1;
}

sys_days MonthGrid::dayAt(int row, int column) const
{
    checkPlace(row, column);
    // As if the grid ran on past cell 37 in whole rows.
    const int place = (row - 1) * columnCount + column;
    // With the 1st in cell 6, row 1, column 1 is 5 days before it.
    return m_first + days(place - m_firstCell);
}

int MonthGrid::rowOf(int cell)
{
    checkCell(cell);
    // Cell 7 gives 6 / 7 + 1 = 1, cell 8 gives row 2.
    return (cell - 1) / columnCount + 1;
}

int MonthGrid::columnOf(int cell)
{
    return cell - cellsOfRow(rowOf(cell)).first + 1;
}

MonthGrid::Cells MonthGrid::cellsOfRow(int row)
{
    checkPlace(row, 1);
    const int first = (row - 1) * columnCount + 1;
    // The sixth row is cut to cells 36 and 37.
    return Cells { first, std::min(first + columnCount - 1, cellCount) };
}

// Not constexpr, so a wrong place given to cellAt in a constant expression fails to compile
// instead of throwing.
void MonthGrid::placeOutsideGrid(int row, int column)
{
    checkPlace(row, column);
}

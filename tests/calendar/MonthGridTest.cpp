/*
 * Checks how MonthGrid lays a month into 37 numbered cells, seven to a row, with the 1st in the
 * column of its weekday. Hand-written tables cover known months, the conversions between cell, row
 * and column, and the days of neighbouring months at the edges. A sweep then compares the
 * supported months with MonthShape and std::chrono for the seven possible first weekdays. Cells,
 * rows and columns count from 1, which leaves 0 free to mean that there is no such cell.
 */
#include "calendar/MonthGrid.h"
#include "support/MonthShape.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono;

// firstCell runs from 1 to 7, as the 1st always lies in the first row.
struct ShapeCase {
    int year, month;
    weekday firstDay;
    int firstCell, length;
};

// Labels a failing case. The weekday is printed as its C number, 0 for Sunday to 6 for Saturday.
std::string name(const ShapeCase& c)
{
    return std::to_string(c.year) + "-" + std::to_string(c.month) + " from weekday " + std::to_string(c.firstDay.c_encoding());
}

// First cells read off printed calendars; the 1st's weekday is in each comment.
TEST(MonthGrid, EachMonthStartsInTheColumnOfItsFirstsWeekday)
{
    // The first cell is the number of days from the first weekday to the 1st, counted round the
    // week, plus 1. December 2026 starts on a Tuesday: from Saturday that is 3 days on, so cell 4.
    // The latest possible start, cell 7, with 31 days ends in cell 7 + 31 - 1 = 37, which is why
    // 37 cells are enough.
    const ShapeCase cases[] = {
        { 2015, 2, Sunday, 1, 28 }, // Sunday
        { 2015, 2, Monday, 7, 28 },
        { 2015, 2, Saturday, 2, 28 },
        { 2026, 12, Sunday, 3, 31 }, // Tuesday
        { 2026, 12, Monday, 2, 31 },
        { 2026, 12, Saturday, 4, 31 },
        { 2000, 1, Sunday, 7, 31 }, // Saturday: the 31st in cell 37
        { 2000, 1, Monday, 6, 31 },
        { 2000, 2, Wednesday, 7, 29 }, // Tuesday, a leap year's February
        { 2024, 2, Sunday, 5, 29 }, // Thursday
        { 2024, 2, Monday, 4, 29 },
        { 1900, 2, Sunday, 5, 28 }, // Thursday; no leap day in 1900
        { 2026, 8, Sunday, 7, 31 }, // Saturday: six rows
        { 1000, 1, Sunday, 4, 31 }, // Wednesday, the first supported month
        { 1000, 1, Thursday, 7, 31 },
        { 9999, 12, Sunday, 4, 31 }, // Wednesday, the last supported month
        { 9999, 12, Monday, 3, 31 },
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(name(c));
        const MonthGrid grid(year(c.year) / month(static_cast<unsigned>(c.month)), c.firstDay);
        EXPECT_EQ(grid.firstCell(), c.firstCell);
        EXPECT_EQ(grid.length(), c.length);
        EXPECT_EQ(grid.lastCell(), c.firstCell + c.length - 1);
        EXPECT_EQ(grid.cellOf(1), c.firstCell);
        EXPECT_EQ(grid.dayOf(c.firstCell), 1);
        // Cells beside the month give no day instead of throwing. That includes numbers outside
        // the grid: cell 0 when the month starts in cell 1, and cell 38 for January 2000 from
        // Sunday.
        EXPECT_EQ(grid.dayOf(c.firstCell - 1), std::nullopt);
        EXPECT_EQ(grid.dayOf(c.firstCell + c.length), std::nullopt);
        // A day the month lacks gets cell 0, which is no valid cell, so callers can test for it.
        EXPECT_EQ(grid.cellOf(c.length + 1), 0) << "no such day";
        EXPECT_EQ(grid.cellOf(0), 0);
        // Any day of the month names the same grid.
        const MonthGrid fromDate(DateValue(c.month, c.length, c.year), c.firstDay);
        EXPECT_EQ(fromDate.firstCell(), c.firstCell);
        EXPECT_EQ(fromDate.month(), grid.month());
        EXPECT_EQ(fromDate.cellOf(DateValue(c.month, c.length, c.year)), c.firstCell + c.length - 1);
    }
}

TEST(MonthGrid, RowsHoldSevenCellsAndTheSixthOnlyTwo)
{
    // Row r starts at cell 7 * (r - 1) + 1, so row 6 starts at 36 and stops at 37, the last cell.
    const struct {
        int row;
        MonthGrid::Cells cells;
    } rows[] = { { 1, { 1, 7 } }, { 2, { 8, 14 } }, { 3, { 15, 21 } }, { 4, { 22, 28 } }, { 5, { 29, 35 } }, { 6, { 36, 37 } } };
    for (const auto& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        EXPECT_EQ(MonthGrid::cellsOfRow(r.row), r.cells);
        for (int cell = r.cells.first; cell <= r.cells.last; ++cell) {
            const int column = cell - r.cells.first + 1;
            // The three conversions must undo one another: cell 18 is row 3, column 4, and row 3,
            // column 4 is cell 18 again.
            EXPECT_EQ(MonthGrid::rowOf(cell), r.row) << cell;
            EXPECT_EQ(MonthGrid::columnOf(cell), column) << cell;
            EXPECT_EQ(MonthGrid::cellAt(r.row, column), cell);
        }
    }
    // Column 3 of row 6 would be cell 38. The position is valid but has no cell, so the answer is
    // 0, while a column 8 is refused with an exception below.
    for (int column = 3; column <= 7; ++column)
        EXPECT_EQ(MonthGrid::cellAt(6, column), 0) << "the sixth row ends at cell 37";
    EXPECT_EQ(MonthGrid::cellCount, 37);

    EXPECT_THROW(MonthGrid::rowOf(0), std::out_of_range);
    EXPECT_THROW(MonthGrid::rowOf(38), std::out_of_range);
    EXPECT_THROW(MonthGrid::columnOf(38), std::out_of_range);
    EXPECT_THROW(MonthGrid::cellsOfRow(7), std::out_of_range);
    EXPECT_THROW(MonthGrid::cellAt(1, 8), std::out_of_range);
    EXPECT_THROW(MonthGrid(year(2026) / 12, Sunday).dayAt(0, 1), std::out_of_range);
    // std::chrono builds month 13 without complaint, so the constructor has to refuse it. A bad
    // month or weekday is an invalid_argument; a bad row, column or cell is an out_of_range.
    EXPECT_THROW(MonthGrid(year(2026) / 13, Sunday), std::invalid_argument);
    // 8 rather than 7, because std::chrono takes weekday(7) as Sunday.
    EXPECT_THROW(MonthGrid(year(2026) / 12, weekday(8)), std::invalid_argument);
}

TEST(MonthGrid, RowsRunOnAsWholeWeeksIntoTheMonthsAround)
{
    // dayAt() takes the full six by seven positions, including those without a cell. December 2026
    // from Sunday has its 1st in cell 3, so row 1, column 1 is two days earlier, 29 November. Row
    // 6, column 7 is position 42, 39 days after the 1st: 9 January. The last two cases step
    // outside the years 1000 to 9999, where the day must still come out right.
    const struct {
        year_month shown;
        weekday firstDay;
        int row, column;
        year_month_day day;
        int rowsUsed;
    } cases[] = {
        { year(2026) / 12, Sunday, 1, 1, year(2026) / 11 / 29, 5 },
        { year(2026) / 12, Sunday, 6, 7, year(2027) / 1 / 9, 5 },
        { year(2026) / 12, Sunday, 3, 4, year(2026) / 12 / 16, 5 },
        { year(2015) / 2, Sunday, 5, 1, year(2015) / 3 / 1, 4 },
        { year(2026) / 8, Sunday, 6, 2, year(2026) / 8 / 31, 6 },
        { year(1000) / 1, Thursday, 1, 1, year(999) / 12 / 26, 6 },
        { year(9999) / 12, Sunday, 6, 7, year(10000) / 1 / 8, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.shown.year())) + "-" + std::to_string(static_cast<unsigned>(c.shown.month()))
            + " row " + std::to_string(c.row) + " column " + std::to_string(c.column));
        const MonthGrid grid(c.shown, c.firstDay);
        EXPECT_EQ(grid.dayAt(c.row, c.column), sys_days(c.day));
        // The row of the month's last cell: 33 for December 2026 gives five rows, 28 for February
        // 2015 just four.
        EXPECT_EQ(grid.rowsUsed(), c.rowsUsed);
    }
}

// Every month of the supported dates from every first weekday, against std::chrono through
// MonthShape: where the month lies, and that each day's row and column stand for that day.
class MonthGridSweep : public testing::TestWithParam<unsigned> { };

TEST_P(MonthGridSweep, EveryMonthFromYear1000To9999MatchesTheCalendar)
{
    const weekday firstDay(GetParam());
    // Results are gathered in one flag per month, since 108,000 months of 37 cells would make too
    // many expectations. The first five bad months are named, and the total is checked at the end.
    int failures = 0;
    for (year_month shown = year(1000) / January; shown <= year(9999) / December; shown += months(1)) {
        const MonthShape shape = MonthShape::of(shown, firstDay);
        const MonthGrid grid(shown, firstDay);
        bool ok = grid.firstCell() == shape.firstCell && grid.length() == shape.length;
        for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
            const std::optional<int> day = grid.dayOf(cell);
            // A cell must have a day exactly when the month covers it. The day is looked at only
            // if there is one.
            ok = ok && day.has_value() == shape.contains(cell) && (!day || *day == cell - shape.firstCell + 1);
        }
        // Skipped once something is wrong, because rowOf() and columnOf() throw for a cell outside
        // 1 to 37, which would end the sweep before the month is reported.
        for (int day = 1; ok && day <= shape.length; ++day) {
            const int cell = grid.cellOf(day);
            const int row = MonthGrid::rowOf(cell), column = MonthGrid::columnOf(cell);
            // std::chrono::day is spelled out because the loop variable hides the short name.
            const sys_days date = sys_days(shown / std::chrono::day(static_cast<unsigned>(day)));
            // Adding days to a weekday wraps round the week, so from Saturday column 2 is Sunday.
            ok = grid.dayAt(row, column) == date && weekday(date) == firstDay + days(column - 1) && row <= grid.rowsUsed();
        }
        // With the check above that no day lies below rowsUsed(), this makes the number exact: a
        // last row counted without need would start with an empty cell.
        ok = ok && grid.dayOf(MonthGrid::cellsOfRow(grid.rowsUsed()).first).has_value();
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << "wrong grid for " << static_cast<int>(shown.year()) << "-" << static_cast<unsigned>(shown.month());
    }
    EXPECT_EQ(failures, 0);
}

// Gives the instances readable names in place of numbers. The parameter is the index, so the order
// must be std::chrono's, Sunday first.
std::string weekdayName(const testing::TestParamInfo<unsigned>& info)
{
    static const char* const names[] = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    return names[info.param];
}

// The end of the range is excluded: 0 to 6.
INSTANTIATE_TEST_SUITE_P(FirstDayOfWeek, MonthGridSweep, testing::Range(0u, 7u), weekdayName);

TEST(MonthGrid, DaysTakeTheirCellFromTheFirstDayOfTheWeek)
{
    // 1 February 2015 is a Sunday, 1 December 2026 a Tuesday.
    const auto cellOf = [](DateValue day, std::chrono::weekday first) { return MonthGrid(day, first).cellOf(day); };
    EXPECT_EQ(cellOf(DateValue(2, 1, 2015), std::chrono::Sunday), 1);
    EXPECT_EQ(cellOf(DateValue(2, 28, 2015), std::chrono::Sunday), 28);
    // The 1st is in cell 3 from Sunday, so the 16th is 15 cells on, in cell 18.
    EXPECT_EQ(cellOf(DateValue(12, 16, 2026), std::chrono::Sunday), 18);
    EXPECT_EQ(cellOf(DateValue(2, 1, 2015), std::chrono::Monday), 7);
    EXPECT_EQ(cellOf(DateValue(12, 1, 2026), std::chrono::Monday), 2);
    EXPECT_EQ(cellOf(DateValue(12, 1, 2026), std::chrono::Saturday), 4);
}

} // namespace

#include "calendar/MonthGrid.h"
#include "calendar/WeekNumbers.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;
using Weeks = std::array<std::optional<int>, 6>;
constexpr std::nullopt_t none = std::nullopt;

struct MonthCase {
    int year, month;
    weekday firstDay;
    Weeks weeks;
};

std::string text(const Weeks& weeks)
{
    std::string shown;
    for (const std::optional<int>& week : weeks)
        shown += (week ? std::to_string(*week) : std::string("-")) + " ";
    return shown;
}

// Expected weeks read from ISO week tables, row by row.
TEST(WeekNumbers, EachRowShowsTheIsoWeekHoldingMostOfItsDays)
{
    const MonthCase cases[] = {
        // December 2026 begins on a Tuesday; 31 December lies in week 53.
        { 2026, 12, Monday, { 49, 50, 51, 52, 53, none } },
        { 2026, 12, Sunday, { 49, 50, 51, 52, 53, none } }, // the row from Sunday 29 November is week 49
        // February 2015 begins on a Sunday: four full rows from Sunday, five from Monday.
        { 2015, 2, Sunday, { 6, 7, 8, 9, none, none } },
        { 2015, 2, Monday, { 5, 6, 7, 8, 9, none } },
        { 2015, 2, Saturday, { 6, 7, 8, 9, 10, none } },
        // Januaries whose first row belongs to the year before.
        { 2021, 1, Monday, { 53, 1, 2, 3, 4, none } },
        { 2021, 1, Sunday, { 53, 1, 2, 3, 4, 5 } }, // six rows: the 31st sits in cell 36
        { 2023, 1, Monday, { 52, 1, 2, 3, 4, 5 } }, // 1 January is a Sunday, cell 7
        { 2023, 1, Sunday, { 1, 2, 3, 4, 5, none } },
        { 2022, 1, Saturday, { 1, 2, 3, 4, 5, none } }, // the first row is 1 to 7 January
        { 2022, 1, Sunday, { 52, 1, 2, 3, 4, 5 } },
        // August 2026 begins on a Saturday: six rows from Sunday and from Monday.
        { 2026, 8, Sunday, { 31, 32, 33, 34, 35, 36 } },
        { 2026, 8, Monday, { 31, 32, 33, 34, 35, 36 } },
        { 2026, 8, Saturday, { 32, 33, 34, 35, 36, none } },
        // From Friday the Monday is the row's fourth day.
        { 2026, 5, Friday, { 19, 20, 21, 22, 23, none } },
        // From Thursday most of the row lies in the week before its Monday.
        { 2015, 2, Thursday, { 5, 6, 7, 8, 9, none } },
        // The supported dates' ends: the first rows begin in 999, the last reach into 10000.
        { 1000, 1, Monday, { 1, 2, 3, 4, 5, none } },
        { 1000, 1, Saturday, { 1, 2, 3, 4, 5, none } },
        { 1000, 1, Thursday, { 52, 1, 2, 3, 4, 5 } }, // 26 to 31 December 999 and the 1st
        { 9999, 12, Monday, { 48, 49, 50, 51, 52, none } },
        { 9999, 12, Sunday, { 48, 49, 50, 51, 52, none } },
        { 9999, 12, Thursday, { 47, 48, 49, 50, 51, 52 } }, // the last row: 30 December to 5 January 10000
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " from weekday "
            + std::to_string(c.firstDay.c_encoding()));
        // Any day of the month names it.
        for (const int day : { 1, 28 }) {
            const Weeks weeks = WeekNumbers::ofRows(DateValue(c.month, day, c.year), c.firstDay);
            EXPECT_EQ(weeks, c.weeks) << "got " << text(weeks);
        }
    }
}

// The rows are the grid's: every day of the month, in the row MonthGrid puts it in, finds its
// own ISO week there when weeks start on Monday, and on Sunday unless it is a Sunday.
TEST(WeekNumbers, EveryDayFindsItsWeekInItsGridRow)
{
    for (const weekday firstDay : { Monday, Sunday, Saturday }) {
        for (const int year : { 1000, 2020, 2026, 9999 }) {
            for (int month = 1; month <= 12; ++month) {
                const Weeks weeks = WeekNumbers::ofRows(DateValue(month, 1, year), firstDay);
                int lastRow = 0;
                for (int day = 1; day <= DateValue::daysInMonth(month, year); ++day) {
                    const DateValue date(month, day, year);
                    SCOPED_TRACE(date.asString() + " from weekday " + std::to_string(firstDay.c_encoding()));
                    lastRow = MonthGrid::rowOf(MonthGrid(date, firstDay).cellOf(date)) - 1;
                    const std::optional<int> shown = weeks.at(static_cast<std::size_t>(lastRow));
                    ASSERT_TRUE(shown);
                    // Days before the row's Monday, from Saturday or Sunday, belong to the week before.
                    const bool sunday = date.weekday() == Sunday, saturday = date.weekday() == Saturday;
                    const bool beforeMonday = (firstDay == Sunday && sunday) || (firstDay == Saturday && (saturday || sunday));
                    if (!beforeMonday) {
                        EXPECT_EQ(*shown, date.isoWeek());
                    }
                }
                for (std::size_t row = static_cast<std::size_t>(lastRow) + 1; row < weeks.size(); ++row)
                    EXPECT_FALSE(weeks.at(row)) << year << "-" << month << " row " << row + 1;
            }
        }
    }
}

} // namespace

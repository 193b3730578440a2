#include "calendar/WeekNumbers.h"

std::array<std::optional<int>, MonthGrid::rowCount> WeekNumbers::ofRows(DateValue dayOfMonth, std::chrono::weekday firstDayOfWeek)
{
    return ofRows(MonthGrid(dayOfMonth, firstDayOfWeek));
}

std::array<std::optional<int>, MonthGrid::rowCount> WeekNumbers::ofRows(const MonthGrid& grid)
{
    // The fourth day shares its ISO week with at least three more of the row's seven: the
    // row's Monday when the week starts from Friday to Monday.
    constexpr int middleColumn = 4;
    std::array<std::optional<int>, MonthGrid::rowCount> weeks;
    for (int row = 1; row <= grid.rowsUsed(); ++row)
        weeks.at(static_cast<std::size_t>(row - 1)) = DateValue::isoWeekOf(grid.dayAt(row, middleColumn));
    return weeks;
}

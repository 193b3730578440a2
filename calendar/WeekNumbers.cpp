#include "calendar/WeekNumbers.h"

std::array<std::optional<int>, 6> WeekNumbers::ofRows(DateValue dayOfMonth, std::chrono::weekday firstDayOfWeek)
{
    using namespace std::chrono;
    constexpr int daysInWeek = 7;
    // Chrono rather than DateValue: the rows around January 1000 and December 9999 reach
    // into the years 999 and 10000.
    const year_month shown = year(dayOfMonth.year()) / dayOfMonth.month();
    const sys_days first = sys_days(shown / 1);
    const auto firstColumn = static_cast<int>((weekday(first) - firstDayOfWeek).count());
    const int lastCell = firstColumn + static_cast<int>(static_cast<unsigned>((shown / last).day()));

    std::array<std::optional<int>, 6> weeks;
    for (int row = 0; row < static_cast<int>(weeks.size()); ++row) {
        if (row * daysInWeek + 1 > lastCell)
            break; // this row and those below hold no day of the month
        // The fourth day shares its ISO week with at least three more of the row's seven:
        // the row's Monday when the week starts from Friday to Monday.
        const sys_days middle = first + days(row * daysInWeek - firstColumn + 3);
        weeks.at(static_cast<std::size_t>(row)) = DateValue::isoWeekOf(middle);
    }
    return weeks;
}

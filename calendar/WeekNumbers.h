#pragma once

#include "calendar/MonthGrid.h"
#include "core/DateValue.h"

#include <array>
#include <chrono>
#include <optional>

// The week numbers beside the month grid's rows. Each row shows the ISO 8601 week that holds
// most of its days: a row that starts on Monday its own week; one that starts on Sunday or
// Saturday the week of its Monday (six of its seven days from Sunday, five from Saturday).
// Rows that hold no day of the month show none.
struct WeekNumbers {
    // The six rows of `dayOfMonth`'s month, laid out from `firstDayOfWeek` as MonthGrid lays
    // them (the first of the month in cells 1 to 7; the sixth row holds cells 36 and 37 only).
    static std::array<std::optional<int>, MonthGrid::rowCount> ofRows(DateValue dayOfMonth, std::chrono::weekday firstDayOfWeek);
    // The same for any grid, such as another calendar system's month.
    static std::array<std::optional<int>, MonthGrid::rowCount> ofRows(const MonthGrid& grid);
};

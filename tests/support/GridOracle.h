#pragma once

#include "core/DateValue.h"

#include <optional>
#include <string>

class Calendar;

// Whether a calendar's grid shows one month whole and nothing else: the controller is on the
// month's first day, every cell of the month holds its day and is enabled, every other cell
// is blank and disabled, and the year's label, unless hidden under its field, names the year.
// The cells come from std::chrono (support/MonthShape.h), not from the code under test.
// Answers the first thing that is wrong, so that tests and the fuzzers can both use it.
class GridOracle {
public:
    // The month of `shown`, laid out from the calendar's first day of the week.
    static std::optional<std::string> mismatch(const Calendar& calendar, DateValue shown);
    // The month the controller holds: the grid agrees with its own controller.
    static std::optional<std::string> mismatch(const Calendar& calendar);
};

#pragma once

#include "core/DateValue.h"

#include <optional>
#include <ostream>
#include <string>

class Application;

// The calendar alone, for shell scripts (`dorvex --pick`): a calendar made by the calendar
// factory, on `day`'s month (today's when none) with that day focused. Runs until it
// closes; a chosen day is written to `out` in `format` with a newline, and the result is 0;
// closed without a choice, nothing is written and the result is 1.
int pickDate(Application& application, std::optional<DateValue> day, const std::string& format, std::ostream& out);

#pragma once

#include "calendar/CalendarSystem.h"
#include "core/DateValue.h"

#include <memory>
#include <optional>
#include <string>

struct Invocation;

// The calendar system a calendar of this invocation shows, for the dates' locale `locale`:
// --calendar-system's, "locale" standing for the one the locale prefers, which is also
// --pick's default; the main window keeps the Gregorian without the option. Null for the
// Gregorian, whose calendar stays the program's own.
std::shared_ptr<const CalendarSystem> shownCalendarSystem(const Invocation& invocation, const std::string& locale);

// What --pick prints for `day`: --native-format's pattern in the shown system where given,
// else FORMAT (Gregorian).
std::string printedDay(const Invocation& invocation, DateValue day, const std::string& locale);

#pragma once

#include "core/DateValue.h"

#include <libical/ical.h>

#include <optional>

// The day an iCalendar time falls on here: a date as written, a floating time as written, a
// time in UTC or in a zone the file defines on the local clock. Nothing for a day outside
// 1000-01-01 to 9999-12-31.
namespace ICalendarTime {
std::optional<DateValue> localDay(icaltimetype time);
} // namespace ICalendarTime

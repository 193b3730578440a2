#pragma once

#include "calendar/DayMarks.h"

#include <string>
#include <string_view>

// Marks from an iCalendar file, read with libical: each event (VEVENT) marks the days it
// lasts, all-day or timed, with its SUMMARY as the note; a recurring one (RRULE, less its
// EXDATE, plus its RDATE) on every day its rule gives within the calendar's dates. An event
// in the category "closed" (CATEGORIES) closes its days; a cancelled one (STATUS:CANCELLED)
// marks nothing. An event lasting longer than `longestEvent` days marks its first days only.
class ICalendarMarks {
public:
    static constexpr int longestEvent = 366;

    // Adds the marks of `text` to `into`; throws IException naming `name`, and the event by
    // its number and summary, when the text holds no calendar or an event is malformed.
    static void read(std::string_view text, const std::string& name, DayMarks& into);
};

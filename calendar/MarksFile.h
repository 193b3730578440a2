#pragma once

#include "calendar/DayMarks.h"

#include <string>
#include <string_view>

// A marks file, read by its content: an iCalendar file (one that begins with BEGIN:VCALENDAR)
// through ICalendarMarks, anything else as date lines (DateLines).
class MarksFile {
public:
    // Reads the file at `path`, or standard input for "-"; throws IException with one line
    // naming the file, and the line or event, when it cannot be read or is malformed.
    static DayMarks read(const std::string& path);
    // The same for a text already read; `name` names it in messages.
    static DayMarks parse(std::string_view text, const std::string& name);
    // The whole text at `path` ("-" for standard input); throws IException naming it.
    static std::string contents(const std::string& path);
    // How messages name `path`: quoted, or "standard input" for "-".
    static std::string nameOf(const std::string& path);
};

#pragma once

#include "calendar/DayMarks.h"

#include <string>
#include <string_view>

// Marks written one a line: a date (YYYY-MM-DD or YYYYMMDD), white space and a note in plain
// text, which may be empty. A "!" just before the date closes the day. Blank lines and lines
// whose first character other than white space is "#" are skipped; a line may end in CR LF,
// and the text may begin with a UTF-8 byte order mark.
class DateLines {
public:
    // Adds the marks of `text` to `into`; throws IException naming `name`, the line and its
    // first word when a line starts with no date.
    static void read(std::string_view text, const std::string& name, DayMarks& into);
};

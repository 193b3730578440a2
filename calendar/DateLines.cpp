/*
 * Reads text line by line into marks: a line that is neither blank nor a # comment gives a date, a
 * note and whether the day is closed, and goes straight into the caller's DayMarks. Marks of
 * earlier lines are therefore already there when a later line throws.
 */
#include "calendar/DateLines.h"

#include "core/IException.h"
#include "core/MessageText.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view blanks = " \t\v\f\r";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

void DateLines::read(std::string_view text, const std::string& name, DayMarks& into)
{
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before any line is skipped, so the number in the message matches the text.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        const bool closed = line.front() == '!';
        if (closed)
            line.remove_prefix(1);
        // A date without a note has no blank after it; the minimum turns npos into the line's end,
        // and the note comes out empty.
        const std::size_t dateEnd = std::min(line.find_first_of(blanks), line.size());
        const std::string_view word = line.substr(0, dateEnd);
        const auto day = DateValue::fromText(word);
        if (!day)
            throw IException(filled(translated("Marks",
                                        "%1, line %2: %3 is no date from 1000-01-01 to 9999-12-31; write it as "
                                        "YYYY-MM-DD or YYYYMMDD."),
                { name, std::to_string(lineNumber), quotedForMessage(word) }));
        into.add(*day, DayMark { std::string(trimmed(line.substr(dateEnd))), closed });
    }
}

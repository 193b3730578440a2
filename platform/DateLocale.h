#pragma once

#include "core/DateValue.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

// How a calendar names and orders dates: the month names, the heads over the weekday
// columns, the first day of the week, the reading direction, and what a screen reader says
// for a day and for a month. The calendar's own is English with Sunday first; any other
// comes from the toolkit's locale data, whatever locales the C library has installed.
class DateLocale {
public:
    // The calendar's own: "January", the heads "S" "M" "T" "W" "T" "F" "S", Sunday first,
    // left to right, "Wednesday 16 December 2026".
    DateLocale() = default;
    // The toolkit's data for a locale by name ("de_DE", "he_IL.UTF-8", "sr_Latn_RS"); "C" and
    // "POSIX" are the calendar's own, and so is a name only the C library knows. Nothing when
    // neither the toolkit nor the C library knows the name, or when it holds a '/' (a path, not
    // a name). LocaleChoice finds one that the printed day can share.
    static std::optional<DateLocale> named(const std::string& name);
    // The locale calendars are made with; the calendar's own until set.
    static const DateLocale& current();
    static void setCurrent(const DateLocale& locale);

    // The toolkit's name ("de_DE", with a script only where it is not the default one:
    // "sr_Latn_RS"); empty for the calendar's own.
    const std::string& name() const { return m_name; }
    // Its language ("de"), for the program's own texts; empty for the calendar's own.
    std::string language() const;
    std::chrono::weekday firstDayOfWeek() const;
    // January to December, as a month stands alone (a heading).
    std::array<std::string, 12> monthNames() const;
    // The head over `day`'s column: the locale's narrow stand-alone day name.
    std::string weekdayHead(std::chrono::weekday day) const;
    bool isRightToLeft() const;
    // A day as a screen reader says it: "Mittwoch, 16. Dezember 2026".
    std::string dayName(DateValue day) const;
    // A month as a screen reader says it: "Februar 2016".
    std::string monthAndYear(DateValue day) const;
    // The toolkit's short date pattern, which gives the order a typed date is read in:
    // "dd.MM.yy", "M/d/yy"; the calendar's own is "MM-dd-yy".
    std::string numericDatePattern() const;
    // `day` as the locale writes a short date: "17.12.26", "12/17/26"; the calendar's own
    // as DateValue::asString(), "12-17-26".
    std::string shortDate(DateValue day) const;

private:
    explicit DateLocale(std::string name)
        : m_name(std::move(name))
    {
    }

    std::string m_name;
};

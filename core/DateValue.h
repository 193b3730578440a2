#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar date stored as its Julian day number, from 1 January 1000 to 31 December 9999,
// so every year has four digits. Anything that would leave that range throws IException
// and leaves the date as it was.
class DateValue {
public:
    static constexpr int minimumYear = 1000;
    static constexpr int maximumYear = 9999;

    // 1 January of `year` plus `dayOfYear` - 1 days; `dayOfYear` runs from 1 to 365 or 366.
    DateValue(int year, int dayOfYear);
    // `month` 1 to 12, `day` 1 to the month's length.
    DateValue(int month, int day, int year);

    // Today in local time, from Clock.
    static DateValue today();
    static int daysInMonth(int month, int year);
    // "January" to "December"; throws for a month outside 1 to 12.
    static std::string monthName(int month);

    std::uint32_t julianDayNumber() const { return m_julianDay; }
    std::chrono::weekday weekday() const;
    int year() const;
    int month() const;
    int day() const;
    std::string monthName() const { return monthName(month()); }
    // "Sunday" to "Saturday".
    std::string weekdayName() const { return weekdayName(weekday()); }
    static std::string weekdayName(std::chrono::weekday day);
    // The date as a person says it: "Wednesday 16 December 2026".
    std::string fullName() const;
    // The ISO 8601 week, 1 to 53: weeks run from Monday, and a year's first week is the one
    // that holds its first Thursday, so the first days of January may lie in the week before.
    int isoWeek() const;
    // The same for any day chrono counts, such as the days just outside the supported dates
    // that the month grid shows around January 1000 and December 9999.
    static int isoWeekOf(std::chrono::sys_days day);

    DateValue& addDays(long long days);
    DateValue& subtractDays(long long days);

    // The short date form, "MM-DD-YY".
    std::string asString() const;

    // "YYYY-MM-DD" or "YYYYMMDD", read as decimal; nothing when the text is neither, or names
    // no date within the range.
    static std::optional<DateValue> fromText(std::string_view text);
    // The widest field a format may ask for ("%1024Y").
    static constexpr int maximumFieldWidth = 1024;
    // Throws IException, naming the first bad conversion, unless glibc's strftime converts
    // every one in `pattern` (with GNU flags and widths; %s, %z and %Z at the day's first local instant).
    static void checkFormat(std::string_view pattern);
    // The date written by a checked strftime pattern, byte for byte, whole however long;
    // throws IException for a pattern checkFormat refuses.
    std::string formatted(std::string_view pattern) const;

    friend bool operator==(const DateValue&, const DateValue&) = default;

private:
    explicit DateValue(std::chrono::year_month_day date);
    std::chrono::sys_days sysDays() const;
    std::chrono::year_month_day ymd() const { return std::chrono::year_month_day(sysDays()); }
    class IException outOfRange(const std::string& step) const;

    std::uint32_t m_julianDay;
};

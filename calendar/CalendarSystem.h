#pragma once

#include "core/DateValue.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One of the calendars people live by, for one locale, through ICU: its months as runs of
// Gregorian days (so every other layer keeps counting in DateValue), their names and years
// as the locale writes them, the locale's digits, and days written with a CLDR pattern.
// Japanese and Buddhist months are the Gregorian ones; only their years are written
// otherwise. Every calendar is proleptic over the whole range, as DateValue is: no Julian
// days before 1582.
class CalendarSystem {
public:
    enum class Kind {
        gregorian,
        persian,
        islamicCivil,
        islamicUmalqura,
        hebrew,
        buddhist,
        japanese
    };

    // One month of the system. Its first day may lie before 1 January 1000 and its last after
    // 31 December 9999: the grid shows only the days inside.
    struct Month {
        long long firstJulianDay;
        int length; // 29 to 31 days
        int year; // as the system counts it (the Gregorian one for Japanese)
        int index; // 1 for the year's first month; Hebrew leap years have 13
        int monthsInYear;

        long long lastJulianDay() const { return firstJulianDay + length - 1; }
        friend bool operator==(const Month&, const Month&) = default;
    };

    // "gregorian", "persian", "islamic-civil", "islamic-umalqura", "hebrew", "buddhist",
    // "japanese"; nothing for another name.
    static std::optional<Kind> kindNamed(std::string_view name);
    static std::string nameOf(Kind kind);
    static std::vector<Kind> allKinds();
    // The calendar CLDR prefers for `locale` ("fa_IR", "th-TH"): the first of ICU's keyword
    // values for it that the program has; Gregorian for all others.
    static Kind preferredBy(const std::string& locale);

    // Throws IException when ICU cannot make the calendar.
    CalendarSystem(Kind kind, const std::string& locale);
    ~CalendarSystem();
    CalendarSystem(const CalendarSystem& other);
    CalendarSystem& operator=(const CalendarSystem&) = delete;

    Kind kind() const { return m_kind; }
    const std::string& locale() const { return m_locale; }

    // The month `day` lies in; the day may lie a little outside the supported dates.
    Month monthOf(long long julianDay) const;
    Month monthOf(DateValue day) const { return monthOf(static_cast<long long>(day.julianDayNumber())); }
    // `count` months or years on (back for a negative count), the month index kept where
    // the year has it (Adar II of a leap year goes to Adar). Throws IException for a month
    // with no supported day.
    Month monthsOn(const Month& from, int count) const;
    Month yearsOn(const Month& from, int count) const;
    // The month `index` of `year`; nothing for an index the year has not, or a month
    // without a supported day.
    std::optional<Month> monthAt(int year, int index) const;
    // The day number `day` of `month`; nothing outside the month or the supported dates.
    static std::optional<DateValue> dayOf(const Month& month, int day);
    // The day number of `day` in its month, 1 to 31.
    int dayNumberOf(DateValue day) const;
    static bool holdsSupportedDay(const Month& month);

    // "Farvardin", "Adar II", "ฐ.ค." as the locale writes a month standing alone.
    std::string monthName(const Month& month) const;
    // The names of every month of the month's year, in order: 13 in a Hebrew leap year.
    std::vector<std::string> monthNamesOfYear(const Month& month) const;
    // The year of the month in the locale's digits: "۱۴۰۵", "2569"; with its era for
    // Japanese years, which restart with each ("令和8年").
    std::string yearText(const Month& month) const;
    // `number` in the locale's own digits ("۱۴" in fa_IR), without grouping.
    std::string number(long long number) const;
    // `text` with the locale's digits (any decimal digits Unicode knows) as ASCII ones.
    static std::string asciiDigits(std::string_view text);

    // `day` as a person types it in this system: year, month index and day number in the
    // locale's digits, "۱۴۰۵-۱۰-۱۳".
    std::string typedForm(DateValue day) const;
    // A day typed in this system: three groups of digits (the locale's or ASCII) with
    // anything but digits between them, the year first ("1405/10/13") or last
    // ("13.10.1405"), told apart by the year's three digits or more. Nothing for another text,
    // a day the system has not, or one outside the supported dates.
    std::optional<DateValue> readTyped(std::string_view text) const;

    // Throws IException, naming the pattern, when ICU takes it as no CLDR date pattern.
    static void checkPattern(std::string_view pattern);
    // `day` written with a CLDR date pattern ("y/MM/dd") in this system and locale.
    std::string formatted(DateValue day, std::string_view pattern) const;

private:
    // ICU's calendars, kept out of this header.
    struct Calendars;

    long long yearStart(long long julianDay) const;
    std::string formattedAt(long long julianDay, std::string_view pattern) const;
    int dayNumberAt(long long julianDay) const;
    int yearAt(long long julianDay) const;
    int monthLength(long long firstJulianDay) const;

    Kind m_kind;
    std::string m_locale;
    std::unique_ptr<Calendars> m_calendars;
    // The months asked for last, newest first, and the first days of their years' months
    // and of the next year: a layout asks for the shown month and those around it many
    // times, a walk for the months of one year; ICU's Umm al-Qura outside its table takes
    // most of a millisecond a day.
    static constexpr std::size_t keptMonths = 32;
    static constexpr std::size_t keptYears = 8;
    mutable std::vector<Month> m_months;
    struct YearMonths {
        int year;
        std::vector<long long> firsts;
    };
    mutable std::vector<YearMonths> m_years;
    // The locale's ten digits, "0" to "9" where it writes ASCII ones.
    std::vector<std::string> m_digits;
};

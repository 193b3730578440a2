/*
 * Pins down dates from the year 1000 to 9999: building them, stepping by days, reading them from
 * text and writing them by strftime-like patterns. Expected values come from fixed tables where
 * the answer is known beforehand, and from libraryWrites, the C library's own output, where many
 * patterns or days are swept. Conversions that depend on the time zone are checked within the
 * lifetime of a LocalZone, and today's date and the time to midnight against a fixed clock. That
 * clock is shared by the whole process, so a test that sets it directly has to release it again.
 */
#include "core/Clock.h"
#include "core/DateFormats.h"
#include "core/DateValue.h"
#include "core/IException.h"
#include "support/FixedToday.h"
#include "support/LibraryDate.h"
#include "support/LocalZone.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ctime>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct KnownDate {
    int year, month, day;
    std::uint32_t julianDay;
    std::chrono::weekday weekday;
    // The short text has a two-digit year, so 1000 and 2000 both give 01-01-00; the separate year
    // check tells them apart.
    const char* text;
};

// Julian day numbers from published tables; weekdays from a printed calendar.
const KnownDate knownDates[] = {
    { 1000, 1, 1, 2086303, std::chrono::Wednesday, "01-01-00" },
    { 1582, 10, 15, 2299161, std::chrono::Friday, "10-15-82" },
    { 2000, 1, 1, 2451545, std::chrono::Saturday, "01-01-00" },
    { 2000, 2, 29, 2451604, std::chrono::Tuesday, "02-29-00" },
    { 2026, 12, 16, 2461391, std::chrono::Wednesday, "12-16-26" },
    { 9999, 12, 31, 5373484, std::chrono::Friday, "12-31-99" },
};

TEST(DateValue, KnownDatesHaveTheirDayNumberWeekdayAndShortText)
{
    for (const KnownDate& known : knownDates) {
        SCOPED_TRACE(known.text);
        const DateValue date(known.month, known.day, known.year);
        EXPECT_EQ(date.julianDayNumber(), known.julianDay);
        EXPECT_EQ(date.weekday(), known.weekday);
        EXPECT_EQ(date.asString(), known.text);
        EXPECT_EQ(date.year(), known.year);
        EXPECT_EQ(date.month(), known.month);
        EXPECT_EQ(date.day(), known.day);
    }
}

TEST(DateValue, DayOfYearCountsFromTheFirstOfJanuary)
{
    // With two arguments the year comes first and the day of the year second; with three the order
    // is month, day, year. Day 60 is 31 + 29 in a leap year, so 29 February, but one past 31 + 28
    // in 2001, so 1 March.
    EXPECT_EQ(DateValue(2000, 60), DateValue(2, 29, 2000));
    EXPECT_EQ(DateValue(2001, 60), DateValue(3, 1, 2001));
    EXPECT_EQ(DateValue(2000, 366), DateValue(12, 31, 2000));
    EXPECT_EQ(DateValue(2026, 350), DateValue(12, 16, 2026));
}

TEST(DateValue, ImpossibleOrOutOfRangeDatesAreRefused)
{
    EXPECT_THROW(DateValue(2001, 366), IException);
    EXPECT_THROW(DateValue(2000, 0), IException);
    EXPECT_THROW(DateValue(2, 29, 2001), IException);
    EXPECT_THROW(DateValue(13, 1, 2001), IException);
    EXPECT_THROW(DateValue(0, 1, 2001), IException);
    EXPECT_THROW(DateValue(1, 32, 2001), IException);
    // The days just outside the range on either side, each a real calendar date, so only the range
    // can refuse them.
    EXPECT_THROW(DateValue(12, 31, 999), IException);
    EXPECT_THROW(DateValue(1, 1, 10000), IException);
    EXPECT_THROW(DateValue(INT_MIN, 1), IException);
}

TEST(DateValue, MonthLengthsFollowGregorianLeapYears)
{
    EXPECT_EQ(DateValue::daysInMonth(2, 1900), 28);
    EXPECT_EQ(DateValue::daysInMonth(2, 2000), 29);
    EXPECT_EQ(DateValue::daysInMonth(2, 2004), 29);
    EXPECT_EQ(DateValue::daysInMonth(2, 2001), 28);
    EXPECT_EQ(DateValue::daysInMonth(4, 2001), 30);
    EXPECT_EQ(DateValue::daysInMonth(12, 9999), 31);
    EXPECT_THROW(DateValue::daysInMonth(13, 2001), IException);
}

TEST(DateValue, IsoWeeksBelongToTheYearOfTheirThursday)
{
    // The week number is that of the week's Thursday: 17 December 2026 is itself a Thursday and
    // day 351 of its year, and (351 - 1) / 7 + 1 = 51.
    struct WeekCase {
        int year, month, day, week;
    };
    // From ISO week tables; the first days of January may lie in the week before.
    const WeekCase cases[] = {
        { 2026, 12, 17, 51 },
        { 2021, 1, 3, 53 }, // Sunday of 2020's last week
        { 2021, 1, 4, 1 },
        { 2024, 12, 30, 1 }, // Monday of 2025's first week
        { 2020, 12, 31, 53 },
        { 2023, 1, 1, 52 },
        { 2015, 12, 28, 53 },
        { 1000, 1, 1, 1 }, // a Wednesday: its week began in 999
        { 9999, 12, 31, 52 }, // a Friday: its week ends in 10000
    };
    for (const WeekCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(DateValue(c.month, c.day, c.year).isoWeek(), c.week);
    }
    // Around every new year the C library's %V agrees, day by day.
    for (const int year : { 1000, 1582, 1999, 2000, 2004, 2009, 2010, 2015, 2016, 2020, 2021, 2026, 2027, 9998 }) {
        // Runs from 20 December to 11 January, since the end date is excluded. The end is built in
        // the year after, so 9998 is the highest year the list can hold: 9999 would ask for a date
        // in 10000 and throw.
        for (DateValue day(12, 20, year); day != DateValue(1, 12, year + 1); day.addDays(1)) {
            SCOPED_TRACE(day.asString());
            EXPECT_EQ(day.isoWeek(), std::stoi(libraryWrites(day, "%V")));
        }
    }
}

TEST(DateValue, MonthNamesAreFullEnglishNames)
{
    EXPECT_EQ(DateValue::monthName(1), "January");
    EXPECT_EQ(DateValue::monthName(9), "September");
    EXPECT_EQ(DateValue::monthName(12), "December");
    EXPECT_EQ(DateValue(5, 3, 2001).monthName(), "May");
    EXPECT_THROW(DateValue::monthName(0), IException);
}

TEST(DateValue, EachDayOfAWeekHasItsWeekdayAndName)
{
    // 1 to 7 February 2015, Sunday to Saturday, as a printed calendar shows them.
    const char* const names[] = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    const std::chrono::weekday weekdays[] = { std::chrono::Sunday, std::chrono::Monday, std::chrono::Tuesday,
        std::chrono::Wednesday, std::chrono::Thursday, std::chrono::Friday, std::chrono::Saturday };
    for (int day = 1; day <= 7; ++day) {
        const DateValue date(2, day, 2015);
        const auto at = static_cast<std::size_t>(day - 1);
        EXPECT_EQ(date.weekday(), weekdays[at]) << day;
        EXPECT_EQ(date.weekdayName(), names[at]);
        EXPECT_EQ(DateValue::weekdayName(weekdays[at]), names[at]);
        EXPECT_EQ(date.fullName(), std::string(names[at]) + " " + std::to_string(day) + " February 2015");
        EXPECT_EQ(date.formatted("%A %a %w"), libraryWrites(date, "%A %a %w")) << "the C library sees the same weekday";
    }
}

TEST(DateValue, StepsWithinTheRangeMoveTheDate)
{
    DateValue date(12, 31, 1999);
    date.addDays(1);
    EXPECT_EQ(date, DateValue(1, 1, 2000));
    // 366 days back: 365 cross the common year 1999 to its 1 January, and one more lands on 31
    // December 1998.
    date.subtractDays(366);
    EXPECT_EQ(date, DateValue(12, 31, 1998));

    DateValue last(12, 1, 9999);
    last.addDays(30);
    EXPECT_EQ(last.asString(), "12-31-99");
}

TEST(DateValue, StepsOutOfTheRangeThrowAndLeaveTheDateAlone)
{
    // One day over the edge, a year over, the largest count there is, and one too wide for 32
    // bits, which a narrowing conversion would change.
    const long long counts[] = { 1, 366, LLONG_MAX, 99999999999LL };
    for (const long long count : counts) {
        DateValue last(12, 31, 9999);
        EXPECT_THROW(last.addDays(count), IException) << count;
        EXPECT_EQ(last, DateValue(12, 31, 9999));
        EXPECT_THROW(last.subtractDays(-count), IException) << count;
        EXPECT_EQ(last, DateValue(12, 31, 9999));

        DateValue first(1, 1, 1000);
        EXPECT_THROW(first.subtractDays(count), IException) << count;
        EXPECT_THROW(first.addDays(-count), IException) << count;
        EXPECT_EQ(first, DateValue(1, 1, 1000));
    }
    DateValue first(1, 1, 1000);
    // LLONG_MIN stands apart from the loop, which negates its counts: this one has no positive
    // counterpart in long long, so negating it would overflow. Both directions must refuse it all
    // the same.
    EXPECT_THROW(first.addDays(LLONG_MIN), IException);
    EXPECT_THROW(first.subtractDays(LLONG_MIN), IException);
    EXPECT_EQ(first, DateValue(1, 1, 1000));
}

TEST(DateValue, OutOfRangeErrorsSayWhatWentWrong)
{
    DateValue last(12, 31, 9999);
    try {
        last.addDays(1);
        FAIL() << "no exception";
    } catch (const IException& error) {
        EXPECT_NE(error.text().find("12-31-99"), std::string::npos) << error.text();
        EXPECT_NE(error.text().find("supported dates"), std::string::npos) << error.text();
    }
}

TEST(DateValue, TodayComesFromTheClockInLocalTime)
{
    const FixedToday today(2026, 12, 16);
    EXPECT_EQ(DateValue::today(), DateValue(12, 16, 2026));
}

TEST(DateValue, ReadsBothDateFormsAsDecimalAndRefusesTheRest)
{
    const struct {
        const char* text;
        std::optional<DateValue> date;
    } cases[] = {
        { "2015-02-14", DateValue(2, 14, 2015) },
        { "20150214", DateValue(2, 14, 2015) },
        { "2015-08-09", DateValue(8, 9, 2015) }, // "08" and "09" are decimal
        { "20150809", DateValue(8, 9, 2015) },
        { "1000-01-01", DateValue(1, 1, 1000) },
        { "99991231", DateValue(12, 31, 9999) },
        { "2024-02-29", DateValue(2, 29, 2024) },
        { "2000-02-29", DateValue(2, 29, 2000) },
        { "2023-02-29", std::nullopt },
        { "1900-02-29", std::nullopt },
        { "0999-12-31", std::nullopt },
        { "10000101", DateValue(1, 1, 1000) },
        { "10000-01-01", std::nullopt },
        { "2015-13-01", std::nullopt },
        { "2015-04-31", std::nullopt },
        { "2015-00-10", std::nullopt },
        { "2015-2-14", std::nullopt },
        { "2015/02/14", std::nullopt },
        { "+2015-02-14", std::nullopt },
        { "2015-+2-14", std::nullopt },
        { "2015-02-1x", std::nullopt },
        { "201502140", std::nullopt },
        { "", std::nullopt },
        { "today", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Eight bare digits are year, month and day: 10000101 is 1 January 1000, not a date in the
        // year 10000, while 10000-01-01 fits neither form. Single-digit fields and signs are
        // refused even where a number parser would take them.
        EXPECT_EQ(DateValue::fromText(c.text), c.date);
    }
}

TEST(DateValue, WritesAnyDateFormatWholeAndRefusesOtherConversions)
{
    const DateValue date(2, 9, 2015); // a Monday, day 40 of the year
    const struct {
        std::string_view pattern;
        const char* text;
    } cases[] = {
        { DateFormats::eightDigits, "20150209" },
        { DateFormats::isoDate, "2015-02-09" },
        { DateFormats::shortDate, "02-09-15" },
        { DateFormats::isoMonth, "2015-02" },
        { "%d/%m/%y", "09/02/15" },
        { "%A %e %B %Y", "Monday  9 February 2015" },
        { "%a %b %j", "Mon Feb 040" },
        { "100%% sure", "100% sure" },
        { "", "" },
        { "no conversions", "no conversions" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern));
        // %e fills a one-digit day with a space, hence the two blanks before the 9 in the long
        // form, while %d fills it with a zero.
        EXPECT_EQ(date.formatted(c.pattern), c.text);
    }
    EXPECT_EQ(DateValue(1, 1, 1000).formatted("%A %Y %j"), "Wednesday 1000 001");
    EXPECT_EQ(DateValue(12, 31, 9999).formatted("%a %d %b %Y %j"), "Fri 31 Dec 9999 365");

    std::string longPattern;
    std::string longText;
    for (int i = 0; i < 5000; ++i) {
        longPattern += "%B ";
        longText += "February ";
    }
    EXPECT_EQ(date.formatted(longPattern), longText) << "nothing is cut short";

    // Refused are unknown letters, patterns that stop before their conversion letter, modifiers on
    // letters that do not take them, a flag placed after the modifier, and widths above 1024: 1025
    // is the first too large, and the last one does not even fit a 32-bit int.
    for (const char* bad : { "%Q", "%Y%", "%E", "%Ed", "%OY", "%+", "%-", "%10", "%E-d", "%1025Y", "%99999999999d" }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(date.formatted(bad), IException);
    }
    // The length is given because a plain literal would end at the NUL and leave "%Y", which is
    // valid. The 5 counts two bytes, the NUL and two more.
    EXPECT_THROW(date.formatted(std::string_view("%Y\0%m", 5)), IException) << "a NUL would end the format early";
}

TEST(DateValue, AcceptsExactlyTheConversionsTheCLibraryMakes)
{
    const DateValue date(12, 16, 2026);
    int checked = 0;
    for (const std::string modifier : { "", "E", "O" }) {
        for (char c = '!'; c <= '~'; ++c) {
            if (c >= '0' && c <= '9')
                continue; // a field width, not a conversion
            const std::string pattern = "%" + modifier + c;
            const std::string expected = libraryWrites(date, pattern);
            // glibc copies a conversion it does not know to the output unchanged, so output equal
            // to the pattern means the library made nothing of it, and checkFormat has to refuse
            // it.
            const bool converted = expected != pattern;
            SCOPED_TRACE(pattern);
            if (converted) {
                EXPECT_NO_THROW(DateValue::checkFormat(pattern));
                EXPECT_EQ(date.formatted(pattern), expected);
                ++checked;
            } else {
                EXPECT_THROW(DateValue::checkFormat(pattern), IException);
            }
        }
    }
    // There are 84 characters from ! to ~ besides the digits, so 252 patterns with the three
    // modifiers. The count keeps the test from passing when the library converts next to none of
    // them.
    EXPECT_GT(checked, 90) << "the table reached glibc's conversions";
}

TEST(DateValue, GnuFlagsWidthsAndZonesAreWrittenAsTheCLibraryWritesThem)
{
    // Days whose midnight each zone has once: there the library's reading of it is the oracle.
    for (const char* zoneName : { "UTC", "Europe/Berlin", "America/Sao_Paulo", "Pacific/Apia", "Australia/Lord_Howe" }) {
        const LocalZone zone(zoneName);
        ASSERT_TRUE(zone.installed()) << zoneName << ": the zone's rules are missing: install tzdata";
        for (const DateValue date : { DateValue(2, 9, 2015), DateValue(1, 1, 1000), DateValue(12, 31, 9999) }) {
            for (const char* pattern : { "%-d", "%_d", "%^A", "%010Y", "%#Z", "%10A", "%-_^#0d", "%5Ey", "%_5Oe",
                     "%^Ob", "%s", "%z", "%Z", "%-j", "%_3m", "%#b", "%^#a", "%1024Y" }) {
                SCOPED_TRACE(std::string(zoneName) + " " + date.asString() + " " + pattern);
                EXPECT_EQ(date.formatted(pattern), libraryWrites(date, pattern));
            }
        }
    }
    EXPECT_EQ(DateValue(2, 9, 2015).formatted("%-d.%-m. %^A"), "9.2. MONDAY");
}

// %s, %z and %Z describe the first instant of the day, in zones whose clocks jump at midnight.
TEST(DateValue, TimeConversionsDescribeTheFirstInstantOfTheDay)
{
    const struct {
        const char* zone;
        DateValue day;
        const char* text; // "%a %F %s %z %Z"
        const char* why;
    } cases[] = {
        { "Europe/Berlin", DateValue(12, 18, 2026), "Fri 2026-12-18 1797548400 +0100 CET", "an ordinary day" },
        { "America/Havana", DateValue(11, 3, 2024), "Sun 2024-11-03 1730606400 -0400 CDT", "midnight twice: the first" },
        { "America/Santiago", DateValue(9, 11, 2022), "Sun 2022-09-11 1662868800 -0300 -03",
            "no midnight: the day begins at 1:00" },
        { "Pacific/Apia", DateValue(12, 30, 2011), "Fri 2011-12-30 1325239200 +1400 +14",
            "a day skipped whole: the jump over it" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.why);
        const LocalZone zone(c.zone);
        ASSERT_TRUE(zone.installed()) << "the zone's rules are missing: install tzdata";
        // Havana's clocks go from 1:00 back to 0:00, so the other midnight lies 3600 seconds
        // later, at -0500. Santiago's 1662868800 is 04:00 UTC, which at -0300 reads 01:00. For
        // Apia %a and %F still name the skipped 30th, while %s, %z and %Z give the instant of the
        // jump, at which the 31st begins.
        EXPECT_EQ(c.day.formatted("%a %F %s %z %Z"), c.text);
        // The C library's mktime guesses a skipped time's offset from what it was asked last:
        // after the days around it, in either order, the day reads the same.
        for (const long long step : { 1LL, -1LL }) {
            (void)DateValue(c.day).addDays(step).formatted("%s");
            EXPECT_EQ(c.day.formatted("%a %F %s %z %Z"), c.text) << "after the day " << (step > 0 ? "after" : "before");
        }
    }
    {
        const LocalZone zone("Pacific/Apia");
        // The expected text is written out, because the library is no oracle for a skipped day.
        // Ten digits in a field of 12 leave two to fill: blanks by default or with _, zeros with
        // 0. %%s is an escaped percent sign and an s, and must not be taken for the seconds.
        EXPECT_EQ(DateValue(12, 30, 2011).formatted("%-s|%12s|%_12s|%012s|%%s"),
            "1325239200|  1325239200|  1325239200|001325239200|%s")
            << "flags and widths on the jump's seconds";
    }
}

TEST(DateValue, AFormatsBytesPassThroughUnchanged)
{
    EXPECT_EQ(DateValue(2, 9, 2015).formatted("caf\xE9 %Y \xFF\xFE"), "caf\xE9 2015 \xFF\xFE");
}

} // namespace

namespace {

TEST(Clock, CountsTheSecondsToTheNextLocalMidnight)
{
    // Exactly at midnight the answer is the whole day ahead, 86400, and not 0; one second before
    // midnight it is 1.
    const struct {
        int hour, minute, second;
        long long seconds;
    } cases[] = { { 12, 0, 0, 43200 }, { 23, 59, 59, 1 }, { 0, 0, 0, 86400 } };
    for (const auto& c : cases) {
        std::tm at {};
        at.tm_year = 2026 - 1900;
        at.tm_mon = 11;
        at.tm_mday = 16;
        at.tm_hour = c.hour;
        at.tm_min = c.minute;
        at.tm_sec = c.second;
        Clock::setFixedTime(timegm(&at)); // the tests run in UTC
        EXPECT_EQ(Clock::untilLocalMidnight().count(), c.seconds) << c.hour << ":" << c.minute << ":" << c.second;
    }
    // The fixed time outlives the test unless it is released. The checks in the loop are EXPECT,
    // which do not leave the function, so a mismatch still reaches this line.
    Clock::setFixedTime(std::nullopt);
}

} // namespace

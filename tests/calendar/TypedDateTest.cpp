/*
 * Checks how TypedDate turns typed text into a date, given a locale's short-date pattern and the
 * range of dates on offer. read() answers with a verdict, a date where one was understood, and a
 * one-line problem for the user; localeForm() writes a date in the form that read() accepts. One
 * table per locale pairs typed texts with verdicts, and the same patterns then serve a round trip.
 * Further tests cover unusual patterns, the wording of problems through a substitute text lookup,
 * and the cutting of long input.
 */
#include "calendar/TypedDate.h"
#include "core/DateFormats.h"

#include "core/MessageText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Verdict = TypedDate::Verdict;

// Year first, for tables that are easy to read; valueOf() turns it into a DateValue, which takes
// the month first.
struct Date {
    int year, month, day;
};

// A day outside the offered range is still a date that was understood, so it is expected back
// along with its verdict. The other refusals expect no date.
struct Row {
    const char* typed;
    Verdict verdict;
    std::optional<Date> date; // for date, beforeRange and afterRange
};

// The locale's name only labels failures. What TypedDate gets is the pattern, so the results do
// not depend on the locales installed on the machine.
struct LocaleCase {
    const char* locale;
    const char* pattern; // the toolkit's short date
    const char* form; // 14 March 1985 as the locale writes it, with four digits
    std::vector<Row> rows;
};

// Only 1950 to 2030 are offered, so that either end can be missed.
const DateRange narrowed { DateValue(1, 1, 1950), DateValue(12, 31, 2030) };

std::optional<DateValue> valueOf(const std::optional<Date>& date)
{
    return date ? std::optional<DateValue>(DateValue(date->month, date->day, date->year)) : std::nullopt;
}

// For failure messages, where an empty date would otherwise be hard to tell from a wrong one.
std::string shown(const std::optional<DateValue>& date) { return date ? date->formatted(DateFormats::isoDate) : "nothing"; }

constexpr auto ok = Verdict::date;
constexpr auto bad = Verdict::notADate;
constexpr auto noDay = Verdict::noSuchDay;
constexpr auto shortYear = Verdict::twoDigitYear;
constexpr auto outside = Verdict::outsideYears;
constexpr auto before = Verdict::beforeRange;
constexpr auto after = Verdict::afterRange;
constexpr Date pi { 1985, 3, 14 };

// The first number decides the order: four digits mean year, month, day, eight digits alone mean
// the same without separators, and anything else follows the locale. A wrong order is not swapped:
// 14/3/1985 in en_US is month 14, so no such day. A year of one or two digits leaves the century
// open, while three or five digits fall outside the calendar's years. 31.04.85 is no such day, as
// April lacks a 31st in any year, but 29.02.25 is told about its short year.
const LocaleCase localeCases[] = {
    { "de_DE", "dd.MM.yy", "14.03.1985",
        {
            // Good: the locale's order, ISO 8601 and eight digits, with or without zeros and spaces.
            { "14.03.1985", ok, pi },
            { "  14.3.1985 ", ok, pi },
            { "14. 3. 1985", ok, pi },
            { "1985-03-14", ok, pi },
            { "19850314", ok, pi },
            { "1985.3.14", ok, pi }, // four digits first: year, month, day
            { "29.02.2024", ok, Date { 2024, 2, 29 } },
            { "01.01.1950", ok, Date { 1950, 1, 1 } },
            { "31.12.2030", ok, Date { 2030, 12, 31 } },
            // No such day.
            { "30.02.2026", noDay, {} },
            { "29.02.2026", noDay, {} },
            { "29.02.1900", noDay, {} },
            { "32.01.2026", noDay, {} },
            { "14.13.1985", noDay, {} },
            { "00.03.1985", noDay, {} },
            { "19851314", noDay, {} },
            { "31.04.85", noDay, {} }, // no April has a 31st, whatever the century

            // Outside the range, or the calendar's years.
            { "31.12.1949", before, Date { 1949, 12, 31 } },
            { "01.01.2031", after, Date { 2031, 1, 1 } },
            { "14.03.0985", outside, {} },
            { "14.03.985", outside, {} },
            { "14.03.10000", outside, {} },
            { "09850314", outside, {} },
            // The century left open.
            { "14.03.85", shortYear, {} },
            { "14.3.5", shortYear, {} },
            { "29.02.25", shortYear, {} },
            // No date.
            { "", bad, {} },
            { "   ", bad, {} },
            { "abc", bad, {} },
            { "14.03", bad, {} },
            { "1985-03-14-2", bad, {} },
            { "14.03.1985x", bad, {} },
            { "14. März 1985", bad, {} },
            { "-14.03.1985", bad, {} },
            { "140.03.1985", bad, {} },
            { "14.003.1985", bad, {} },
            { "985-03-14", bad, {} }, // three digits first: the locale's order, whose day has two at most
            { "14.03.1985/", bad, {} },
            { "1985031", bad, {} },
            { "198503140", bad, {} },
            { "14\n03\n1985", bad, {} },
        } },
    { "en_US", "M/d/yy", "3/14/1985",
        {
            { "3/14/1985", ok, pi },
            { "03/14/1985", ok, pi },
            { "3-14-1985", ok, pi },
            { "1985-03-14", ok, pi },
            { "1985/3/14", ok, pi },
            { "14/3/1985", noDay, {} }, // month 14
            { "2/29/2026", noDay, {} },
            { "12/31/1949", before, Date { 1949, 12, 31 } },
            { "1/1/2031", after, Date { 2031, 1, 1 } },
            { "3/14/85", shortYear, {} },
            { "3/14/0985", outside, {} },
            { "3/14", bad, {} },
            { "March 14, 1985", bad, {} },
        } },
    { "the calendar's own", "MM-dd-yy", "03-14-1985",
        {
            { "03-14-1985", ok, pi },
            { "3-14-1985", ok, pi },
            { "1985-03-14", ok, pi },
            { "13-01-1985", noDay, {} },
            { "03-14-85", shortYear, {} }, // as the calendar writes a date itself
            { "01-01-2031", after, Date { 2031, 1, 1 } },
            { "03-14-1985 12:00", bad, {} },
        } },
    { "ja_JP", "yyyy/MM/dd", "1985/03/14",
        {
            { "1985/03/14", ok, pi },
            { "1985/3/14", ok, pi },
            { "1985-03-14", ok, pi },
            { "1985/14/03", noDay, {} },
            { "85/03/14", shortYear, {} },
            { "1949/12/31", before, Date { 1949, 12, 31 } },
            { "14/03/1985", bad, {} }, // the year's place holds 14, the day's four digits
            { "1985年3月14日", bad, {} },
        } },
    { "ko_KR", "yy. M. d.", "1985. 3. 14.",
        {
            { "1985. 3. 14.", ok, pi },
            { "1985. 3. 14", ok, pi },
            { "1985.3.14.", ok, pi },
            { "1985. 2. 29.", noDay, {} },
            { "85. 3. 14.", shortYear, {} },
            { "2031. 1. 1.", after, Date { 2031, 1, 1 } },
            { "1985. 3. 14..", bad, {} },
            { "1985년 3월 14일", bad, {} },
        } },
    { "en_GB", "dd/MM/yyyy", "14/03/1985",
        {
            { "14/03/1985", ok, pi },
            { "14/3/1985", ok, pi },
            { "19850314", ok, pi },
            { "3/14/1985", noDay, {} }, // the American order: month 14
            { "14/03/85", shortYear, {} },
            { "31/12/1949", before, Date { 1949, 12, 31 } },
            { "14/03/19850", outside, {} },
            { "1985 03 14 1", bad, {} },
        } },
};

TEST(TypedDate, ReadsEachLocalesOrderIsoAndEightDigits)
{
    for (const LocaleCase& locale : localeCases) {
        SCOPED_TRACE(locale.locale);
        // The narrowed range is what makes 31.12.1949 and 01.01.2031 miss it by one day; the rows
        // for 1 January 1950 and 31 December 2030 show that both ends belong to it.
        const TypedDate typed(locale.pattern, narrowed);
        // The year is written with four digits even where the pattern has yy, while day and month
        // keep the pattern's zeros: dd.MM.yy gives 14.03.1985, M/d/yy gives 3/14/1985.
        EXPECT_EQ(typed.localeForm(DateValue(3, 14, 1985)), locale.form);
        for (const Row& row : locale.rows) {
            SCOPED_TRACE(std::string("typed '") + row.typed + "'");
            const TypedDate::Reading reading = typed.read(row.typed);
            EXPECT_EQ(reading.verdict, row.verdict);
            // Compares optionals, so a date returned with a verdict that should have none fails as
            // well.
            EXPECT_EQ(reading.date, valueOf(row.date)) << "read " << shown(reading.date);
        }
    }
}

// A form shown to the user as an example must be accepted when typed, so localeForm() and read()
// have to agree on order, zeros and separators.
TEST(TypedDate, EveryDayItWritesItReadsBack)
{
    // The first and last supported days, a leap day, and 5 October, whose day and month could
    // change places and still make a date: an order mixed up would return 10 May.
    const DateValue days[] = { DateValue(1, 1, 1000), DateValue(3, 14, 1985), DateValue(2, 29, 2024),
        DateValue(10, 5, 2026), DateValue(12, 31, 9999) };
    for (const LocaleCase& locale : localeCases) {
        // No range is given here, and both 1 January 1000 and 31 December 9999 must be accepted.
        const TypedDate typed(locale.pattern);
        for (const DateValue day : days) {
            SCOPED_TRACE(std::string(locale.locale) + " " + typed.localeForm(day));
            const TypedDate::Reading reading = typed.read(typed.localeForm(day));
            EXPECT_EQ(reading.verdict, Verdict::date);
            EXPECT_EQ(reading.date, day);
        }
    }
}

TEST(TypedDate, TheFormKeepsTheNumbersAndTheirSeparatorsOnly)
{
    // Letters inside quotes are text, not fields: in d'd'M'M'yy only the unquoted d, M and yy
    // count, and a space parts numbers that would otherwise touch. Where a quoted word is dropped,
    // the spaces on both sides of it stay, hence the double spaces in the form with 'de'. A
    // pattern lacking day, month or year is given up as a whole: dd.MM. has no year and falls back
    // to month, day, year with dashes.
    const struct {
        const char* pattern;
        const char* form;
    } cases[] = {
        { "d.MM.yy 'г'.", "14.03.1985" }, // Bulgarian: the quoted word and its dot go
        { "d\u200F/M\u200F/yyyy", "14/3/1985" }, // Arabic: the right-to-left marks go
        { "yyyy. MM. dd.", "1985. 03. 14." },
        { "dd/MM yyyy", "14/03 1985" },
        { "d MMM yyyy", "14 03 1985" }, // the month's name written as its number
        { "dddd, d 'de' MMMM 'de' yyyy", "14  03  1985" },
        { "d'd'M'M'yy", "14 3 1985" },
        { "yyyy/MM/dd/", "1985/03/14" }, // only a "." may follow the last number
        { "", "03-14-1985" }, // no day, month and year: the calendar's own
        { "HH:mm", "03-14-1985" },
        { "dd.MM.", "03-14-1985" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const TypedDate typed(c.pattern);
        EXPECT_EQ(typed.localeForm(DateValue(3, 14, 1985)), c.form);
        // Comparing with a plain DateValue also demands that there is a date, since an empty
        // optional equals none.
        EXPECT_EQ(typed.read(c.form).date, DateValue(3, 14, 1985));
    }
}

// A lookup that marks each text with its context, as a catalog in another language would
// change it.
std::string marked(const char* context, const char* source) { return std::string("[") + context + "] " + source; }

// The lookup is shared by the whole program, so it is set for the life of this object and taken
// back in the destructor. That also holds when a failed assertion leaves the test early; later
// tests would otherwise see marked texts.
struct MarkedTexts {
    MarkedTexts() { setTextLookup(&marked); }
    ~MarkedTexts() { setTextLookup(nullptr); }
};

TEST(TypedDate, EachProblemIsOneShortTranslatedLineNamingTheText)
{
    // alsoNamed lists what the problem must mention besides the typed text: the accepted forms if
    // it was no date, the calendar's years if the year lies outside them, or the end of the range
    // that was missed. That end is written as the locale writes it, 01.01.1950 or 12/31/2030.
    const struct {
        const char* pattern;
        std::string typed;
        Verdict verdict;
        std::vector<std::string> alsoNamed;
    } cases[] = {
        { "dd.MM.yy", "abc", Verdict::notADate, { "1985-03-14", "19850314", "14.03.1985" } },
        { "M/d/yy", "3/14", Verdict::notADate, { "1985-03-14", "19850314", "3/14/1985" } },
        { "yyyy-MM-dd", "14 March", Verdict::notADate, { "1985-03-14", "19850314" } },
        { "dd.MM.yy", "30.02.2026", Verdict::noSuchDay, {} },
        { "dd.MM.yy", "14.03.85", Verdict::twoDigitYear, {} },
        { "dd.MM.yy", "14.03.0985", Verdict::outsideYears, { "1000", "9999" } },
        { "dd.MM.yy", "31.12.1949", Verdict::beforeRange, { "01.01.1950" } },
        { "M/d/yy", "1/1/2031", Verdict::afterRange, { "12/31/2030" } },
    };
    // Set before the first read(), since the problem's text is already part of what read()
    // returns.
    const MarkedTexts lookup;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern + std::string(" '") + c.typed + "'");
        const TypedDate::Reading reading = TypedDate(c.pattern, narrowed).read(c.typed);
        // Ends the test on a wrong verdict, as the checks that follow would then be judging the
        // message of another problem.
        ASSERT_EQ(reading.verdict, c.verdict);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix. The mark shows that the sentence went through the lookup under this context.
        EXPECT_EQ(reading.problem.rfind("[TypedDate] ", 0), 0u) << reading.problem;
        EXPECT_NE(reading.problem.find("'" + c.typed + "'"), std::string::npos) << reading.problem;
        for (const std::string& named : c.alsoNamed)
            EXPECT_NE(reading.problem.find(named), std::string::npos) << named << " in " << reading.problem;
        // Two lines of a narrow window at most, "[TypedDate] " aside.
        EXPECT_LE(reading.problem.size(), 12u + 90u) << reading.problem;
        EXPECT_EQ(reading.problem.find('\n'), std::string::npos);
    }
    // An ISO locale's own form is not offered twice.
    const std::string iso = TypedDate("yyyy-MM-dd").read("x").problem;
    // Must come first: if the form were missing, both searches below would return npos and compare
    // equal. Equal positions then mean that it occurs exactly once.
    ASSERT_NE(iso.find("1985-03-14"), std::string::npos) << iso;
    EXPECT_EQ(iso.find("1985-03-14"), iso.rfind("1985-03-14")) << iso;
    // A date that was accepted has no problem to show.
    EXPECT_TRUE(TypedDate("dd.MM.yy").read("14.03.1985").problem.empty());
}

TEST(TypedDate, ALongOrBrokenTextIsCutAndEscapedInItsProblem)
{
    // Starts with a complete date, yet what follows makes the whole text no date. The line break
    // and the 200 letters try the escaping and the cutting together.
    const std::string typed = "1985-03-14\n" + std::string(200, 'x');
    const TypedDate::Reading reading = TypedDate("dd.MM.yy").read(typed);
    ASSERT_EQ(reading.verdict, Verdict::notADate);
    EXPECT_EQ(reading.problem.find('\n'), std::string::npos) << reading.problem;
    // What remains is the ten characters of the date, the line break written as a backslash and n,
    // five letters, and three dots to show the cut. Quoting the input in full would go far over
    // the limit below.
    EXPECT_NE(reading.problem.find("'1985-03-14\\nxxxxx...'"), std::string::npos) << reading.problem;
    // The same 90 characters as above, without the extra 12, because no marking lookup is set in
    // this test.
    EXPECT_LE(reading.problem.size(), 90u) << reading.problem;
}

} // namespace

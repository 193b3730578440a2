/*
 * Feeds text to MarksFile and asks the resulting DayMarks which notes fall on a given day. Two
 * formats go in: plain lines of a date and a note, and iCalendar, which the helpers here wrap in
 * its required lines. A table of good texts compares one day's notes per case, and a table of
 * broken texts compares the whole message of the IException thrown. Separate tests cover times
 * that change day between zones, a whole month read at once, and reading through a path on disk.
 */
#include "calendar/MarksFile.h"

#include "core/IException.h"
#include "support/LocalZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Written year first, as the dates in the texts are, while DateValue takes month, day, year.
// value() does the reordering: { 2026, 12, 25 } becomes DateValue(12, 25, 2026).
struct Day {
    int year, month, day;
    DateValue value() const { return DateValue(month, day, year); }
};

// Folds the closed flag into the text, so that one vector comparison checks the notes, their
// order, their number and whether they close the day. A day without marks gives an empty vector,
// which differs from { "" }, a mark with an empty note.
std::vector<std::string> notesOn(const DayMarks& marks, Day day)
{
    std::vector<std::string> notes;
    for (const DayMark& mark : marks.on(day.value()))
        notes.push_back(mark.closed ? "!" + mark.note : mark.note);
    return notes;
}

struct MarksCase {
    const char* what;
    std::string text;
    Day day;
    std::vector<std::string> notes; // "!" before a note: the mark closes the day
};

// The events go in verbatim between the header and the END line, so the text passed must end with
// its own CR LF; otherwise END:VCALENDAR would be glued to the last property.
std::string calendar(const std::string& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// The UID is the same for any event built here. Calendars with two events therefore repeat it, and
// the tests below expect both events to count.
std::string event(const std::string& lines) { return "BEGIN:VEVENT\r\nUID:u\r\n" + lines + "END:VEVENT\r\n"; }

TEST(MarksFile, EachFormatMarksTheDaysItNames)
{
    // Shared by two cases: 10 December 9999 must carry it, and 10 December 1979, a year before
    // DTSTART, must not.
    const std::string birthday
        = calendar(event("SUMMARY:Ada's birthday\r\nDTSTART;VALUE=DATE:19801210\r\nRRULE:FREQ=YEARLY\r\n"));
    // A case asks about one day, so a boundary takes two cases, one on either side. DTEND 20261226
    // is exclusive: the 25th is marked, the 26th is not. COUNT=3 from 5 January 2026 gives the
    // 5th, 12th and 19th, and the 26th would be a fourth. Every other week from 4 January 1600
    // reaches 14 January 3000 after 511,350 days, exactly 36,525 fortnights, so 7 January is a
    // week off. UNTIL=30000101 lets the 15th of December 2999 through and stops the 15th of
    // January 3000.
    const MarksCase cases[] = {
        { "a dashed date and a note", "2026-12-25 Christmas Day\n", { 2026, 12, 25 }, { "Christmas Day" } },
        { "eight digits, a tab, inner spaces kept", "20261225\tChristmas  Day\n", { 2026, 12, 25 }, { "Christmas  Day" } },
        { "two notes on one day, in file order", "2026-12-25 One\n2026-12-24 Eve\n2026-12-25 Two\n", { 2026, 12, 25 },
            { "One", "Two" } },
        { "markup stays text", "2026-12-25 <b>bold</b> &amp;\n", { 2026, 12, 25 }, { "<b>bold</b> &amp;" } },
        { "a closed day", "!2026-12-26 Depot closed\n", { 2026, 12, 26 }, { "!Depot closed" } },
        { "a date with no note", "2026-12-27\n", { 2026, 12, 27 }, { "" } },
        { "comments, blank lines, CR LF and a byte order mark",
            "\xEF\xBB\xBF# holidays\r\n\r\n   \r\n  # indented\r\n2026-01-01 New Year\r\n", { 2026, 1, 1 }, { "New Year" } },
        { "the last line without a newline", "9999-12-31 The end", { 9999, 12, 31 }, { "The end" } },
        { "a day not named", "2026-12-25 Christmas Day\n", { 2026, 12, 24 }, {} },
        { "an all-day event", calendar(event("SUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20261225\r\n")), { 2026, 12, 25 },
            { "Holiday" } },
        { "an all-day event's end is the day after its last",
            calendar(event("SUMMARY:Trip\r\nDTSTART;VALUE=DATE:20261224\r\nDTEND;VALUE=DATE:20261226\r\n")),
            { 2026, 12, 26 }, {} },
        { "an all-day event lasts every day before its end",
            calendar(event("SUMMARY:Trip\r\nDTSTART;VALUE=DATE:20261224\r\nDTEND;VALUE=DATE:20261226\r\n")),
            { 2026, 12, 25 }, { "Trip" } },
        { "a floating timed event", calendar(event("SUMMARY:Dentist\r\nDTSTART:20261203T093000\r\n")), { 2026, 12, 3 },
            { "Dentist" } },
        { "a timed event ending at midnight stays on its day",
            calendar(event("SUMMARY:Party\r\nDTSTART:20261231T200000\r\nDTEND:20270101T000000\r\n")), { 2027, 1, 1 }, {} },
        { "a timed event past midnight marks the next day too",
            calendar(event("SUMMARY:Party\r\nDTSTART:20261231T200000\r\nDTEND:20270101T020000\r\n")), { 2027, 1, 1 },
            { "Party" } },
        { "a yearly birthday, 9,000 years on", birthday, { 9999, 12, 10 }, { "Ada's birthday" } },
        { "a leap-day birthday in a leap year past libical's years",
            calendar(event("SUMMARY:Leap\r\nDTSTART;VALUE=DATE:20000229\r\nRRULE:FREQ=YEARLY\r\n")), { 9996, 2, 29 },
            { "Leap" } },
        { "a leap-day birthday not in a common year",
            calendar(event("SUMMARY:Leap\r\nDTSTART;VALUE=DATE:20000229\r\nRRULE:FREQ=YEARLY\r\n")), { 9997, 2, 28 },
            {} },
        { "every other week past libical's years keeps its weeks",
            calendar(event("SUMMARY:Bins\r\nDTSTART;VALUE=DATE:16000104\r\nRRULE:FREQ=WEEKLY;INTERVAL=2\r\n")),
            { 3000, 1, 14 }, { "Bins" } },
        { "every other week past libical's years, the week between",
            calendar(event("SUMMARY:Bins\r\nDTSTART;VALUE=DATE:16000104\r\nRRULE:FREQ=WEEKLY;INTERVAL=2\r\n")),
            { 3000, 1, 7 }, {} },
        { "an end (UNTIL) past libical's years",
            calendar(event("SUMMARY:Lease\r\nDTSTART;VALUE=DATE:20000115\r\nRRULE:FREQ=MONTHLY;UNTIL=30000101\r\n")),
            { 3000, 1, 15 }, {} },
        { "before an end (UNTIL) past libical's years",
            calendar(event("SUMMARY:Lease\r\nDTSTART;VALUE=DATE:20000115\r\nRRULE:FREQ=MONTHLY;UNTIL=30000101\r\n")),
            { 2999, 12, 15 }, { "Lease" } },
        { "a yearly birthday, not before its start", birthday, { 1979, 12, 10 }, {} },
        { "a daily rule without end, in the last year",
            calendar(event("SUMMARY:Pills\r\nDTSTART;VALUE=DATE:10000101\r\nRRULE:FREQ=DAILY\r\n")), { 9999, 12, 31 },
            { "Pills" } },
        { "a weekly rule's day between",
            calendar(event("SUMMARY:Yoga\r\nDTSTART;VALUE=DATE:20261201\r\nRRULE:FREQ=WEEKLY;BYDAY=TU\r\n")),
            { 2026, 12, 9 }, {} },
        { "a weekly rule's day",
            calendar(event("SUMMARY:Yoga\r\nDTSTART;VALUE=DATE:20261201\r\nRRULE:FREQ=WEEKLY;BYDAY=TU\r\n")),
            { 2027, 3, 2 }, { "Yoga" } },
        { "a rule with COUNT ends",
            calendar(event("SUMMARY:Course\r\nDTSTART;VALUE=DATE:20260105\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n")),
            { 2026, 1, 26 }, {} },
        { "a rule with COUNT, its last",
            calendar(event("SUMMARY:Course\r\nDTSTART;VALUE=DATE:20260105\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n")),
            { 2026, 1, 19 }, { "Course" } },
        { "an exception (EXDATE)",
            calendar(event("SUMMARY:Standup\r\nDTSTART;VALUE=DATE:20261201\r\nRRULE:FREQ=DAILY\r\n"
                           "EXDATE;VALUE=DATE:20261203\r\n")),
            { 2026, 12, 3 }, {} },
        { "an extra day (RDATE)",
            calendar(event("SUMMARY:Meet\r\nDTSTART;VALUE=DATE:20261201\r\nRRULE:FREQ=MONTHLY;COUNT=2\r\n"
                           "RDATE;VALUE=DATE:20261215\r\n")),
            { 2026, 12, 15 }, { "Meet" } },
        { "a closed event (CATEGORIES)",
            calendar(event("SUMMARY:Inventory\r\nCATEGORIES:Work, Closed\r\nDTSTART;VALUE=DATE:20261230\r\n")),
            { 2026, 12, 30 }, { "!Inventory" } },
        { "a cancelled event marks nothing",
            calendar(event("SUMMARY:Gone\r\nSTATUS:CANCELLED\r\nDTSTART;VALUE=DATE:20261230\r\n")), { 2026, 12, 30 },
            {} },
        { "an event without a summary", calendar(event("DTSTART;VALUE=DATE:20261230\r\n")), { 2026, 12, 30 }, { "" } },
        { "a file that starts with white space",
            "\n  BEGIN:VCALENDAR\r\n" + event("SUMMARY:x\r\nDTSTART;VALUE=DATE:20261230\r\n") + "END:VCALENDAR\r\n",
            { 2026, 12, 30 }, { "x" } },
    };
    // The text is parsed afresh for each case, so marks cannot carry over from one to the next.
    // The trace names the case, since the comparison alone would show only two lists of notes.
    for (const MarksCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(notesOn(MarksFile::parse(c.text, "'m'"), c.day), c.notes);
    }
}

// An event with a time belongs to the day it falls on in the local zone, which may differ from the
// date written in the file. The expected days below are Berlin's, one hour ahead of UTC in winter.
TEST(MarksFile, ATimeInUtcOrAZoneFallsOnTheLocalDay)
{
    // Held in a named variable so that it lasts to the end of the test: recurring events are
    // worked out when a day is asked for, not just while parsing.
    const LocalZone berlin("Europe/Berlin");
    // The file defines its own zone: five hours behind UTC from the first Sunday in November, four
    // from the second Sunday in March. The part before BEGIN:VEVENT is cut out and used again for
    // the weekly event below, which must add END:VCALENDAR itself because the cut drops it.
    const std::string zoned = calendar("BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:STANDARD\r\n"
                                       "DTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
                                       "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\nBEGIN:DAYLIGHT\r\n"
                                       "DTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
                                       "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
        + event("SUMMARY:Call\r\nDTSTART;TZID=America/New_York:20261210T200000\r\n"));
    // 20:00 on 10 December in New York is 01:00 UTC and 02:00 in Berlin on the 11th, so the mark
    // moves to the next day.
    EXPECT_EQ(notesOn(MarksFile::parse(zoned, "'m'"), { 2026, 12, 11 }), std::vector<std::string> { "Call" });
    // A recurring one is worked out long after the file was parsed, in the zone it defined.
    const std::string weekly = zoned.substr(0, zoned.find("BEGIN:VEVENT"))
        + event("SUMMARY:Weekly call\r\nDTSTART;TZID=America/New_York:20261210T200000\r\nRRULE:FREQ=WEEKLY\r\n")
        + "END:VCALENDAR\r\n";
    const DayMarks weeklyMarks = MarksFile::parse(weekly, "'m'");
    // 10 December 2026 is a Thursday, and four weeks later is 7 January 2027. At 20:00 in New York
    // it is already Friday the 8th in Berlin, so the 8th has the call and the 7th, the day by New
    // York's calendar, stays empty.
    EXPECT_EQ(notesOn(weeklyMarks, { 2027, 1, 8 }), std::vector<std::string> { "Weekly call" });
    EXPECT_TRUE(notesOn(weeklyMarks, { 2027, 1, 7 }).empty());
    // The Z makes the time UTC: 23:30 on the 10th is 00:30 on the 11th in Berlin. The yearly rule
    // must make the same shift in 2030 as in its first year, hence the check of both days.
    const std::string utc = calendar(event("SUMMARY:Late\r\nDTSTART:20261210T233000Z\r\nRRULE:FREQ=YEARLY\r\n"));
    EXPECT_EQ(notesOn(MarksFile::parse(utc, "'m'"), { 2030, 12, 11 }), std::vector<std::string> { "Late" });
    EXPECT_TRUE(notesOn(MarksFile::parse(utc, "'m'"), { 2030, 12, 10 }).empty());
}

// inMonth() and isClosed() are compared with a calculation of their own for each day of December
// 2026, using one closing weekly event and one event that leaves its day open.
TEST(MarksFile, AMonthHoldsEachDaysMarksAndWhetherTheyClose)
{
    const DayMarks marks = MarksFile::parse(
        calendar(event("SUMMARY:Sunday off\r\nCATEGORIES:CLOSED\r\nDTSTART;VALUE=DATE:20261206\r\nRRULE:FREQ=WEEKLY\r\n")
            + event("SUMMARY:Christmas Day\r\nDTSTART;VALUE=DATE:20261225\r\n")),
        "'m'");
    const auto month = marks.inMonth(12, 2026);
    // An assertion that ends the test, because the loop indexes month[0] to month[30] and would
    // read past the end of a shorter result.
    ASSERT_EQ(month.size(), 31u);
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        // The weekly event starts on 6 December, the month's first Sunday, and so falls on the
        // 6th, 13th, 20th and 27th.
        const bool sunday = DateValue(12, day, 2026).weekday() == std::chrono::Sunday && day >= 6;
        // Index 0 holds the 1st. The 25th is a Friday, so it has Christmas alone: one mark, and
        // the day must still not count as closed.
        EXPECT_EQ(month[day - 1].size(), (sunday ? 1u : 0u) + (day == 25 ? 1u : 0u));
        EXPECT_EQ(marks.isClosed(DateValue(12, day, 2026)), sunday);
    }
}

// The message is compared in full. An empty one would leave just the checks that the text is a
// single line and starts with the file's name.
struct ErrorCase {
    const char* what;
    std::string text;
    std::string message;
};

TEST(MarksFile, AMalformedFileIsOneLineNamingTheFileThePlaceAndTheFault)
{
    // The shared end of the plain-text messages; it starts with a space because it follows the
    // quoted word.
    const std::string noDate = " is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.";
    const ErrorCase cases[] = {
        { "a word for a date", "2026-12-25 ok\n# fine\nChristmas 2026-12-25\n", "'h.txt', line 3: 'Christmas'" + noDate },
        { "no such day", "2026-02-30 x\n", "'h.txt', line 1: '2026-02-30'" + noDate },
        { "a year outside the calendar's", "0999-12-31 x\n", "'h.txt', line 1: '0999-12-31'" + noDate },
        { "a note glued to its date", "\n\n2026-12-25Christmas\n", "'h.txt', line 3: '2026-12-25Christmas'" + noDate },
        { "a lone closing mark", "!\n", "'h.txt', line 1: ''" + noDate },
        { "a control character quoted", "\x1b[31m x\n", "'h.txt', line 1: '\\x1B[31m'" + noDate },
        { "no start", calendar(event("SUMMARY:Lost\r\n")), "'h.txt', event 1 ('Lost'): it has no start (DTSTART)." },
        { "the second event", calendar(event("SUMMARY:A\r\nDTSTART;VALUE=DATE:20261201\r\n") + event("SUMMARY:B\r\n")),
            "'h.txt', event 2 ('B'): it has no start (DTSTART)." },
        { "a start outside the calendar's dates", calendar(event("SUMMARY:Old\r\nDTSTART;VALUE=DATE:09000101\r\n")),
            "'h.txt', event 1 ('Old'): it starts outside 1000-01-01 to 9999-12-31." },
        { "a start libical cannot read", calendar(event("SUMMARY:Bad\r\nDTSTART:tomorrow\r\n")),
            "'h.txt', event 1 ('Bad'): 'Can\'t parse as DATE-TIME value in DTSTART property. Removing entire property: tomorrow'" },
        { "a rule libical cannot read",
            calendar(event("SUMMARY:R\r\nDTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=SOMETIMES\r\n")),
            "'h.txt', event 1 ('R'): 'Can\'t parse as RECUR value in RRULE property. Removing entire property: FREQ=SOMETIMES'" },
        { "no calendar inside", "BEGIN:VCALENDARX\r\n",
            "'h.txt': it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR)." },
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Caught by hand rather than with a throw macro, since the text of the error is what
        // matters. If parse() returns, the failure is recorded and the loop goes on to the next
        // case.
        try {
            MarksFile::parse(c.text, "'h.txt'");
            ADD_FAILURE() << "no error";
        } catch (const IException& error) {
            const std::string text = error.text();
            EXPECT_EQ(text.find('\n'), std::string::npos) << text;
            // The name must appear just as it was passed, quotes included: parse() is given them
            // and does not add its own.
            EXPECT_TRUE(text.starts_with("'h.txt'")) << text;
            if (!c.message.empty()) {
                EXPECT_EQ(text, c.message);
            }
        }
    }
}

TEST(MarksFile, AFileIsReadByItsPathOrFromStandardInputAndAnUnreadableOneNamed)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "dorvex-marks-test.txt";
    // The stream is a temporary, destroyed at the end of this statement, so the line is written
    // out and the file closed before read() opens it.
    std::ofstream(path) << "2026-12-25 Christmas Day\n";
    EXPECT_EQ(notesOn(MarksFile::read(path.string()), { 2026, 12, 25 }), std::vector<std::string> { "Christmas Day" });
    // Removed before the next table is used, as the same path then serves as the file that does
    // not exist.
    std::filesystem::remove(path);
    // The reason at the end is the system's wording for a missing file and for a directory. Here
    // the quotes around the path come from read(), whereas parse() takes a name that has them
    // already.
    const std::pair<std::string, std::string> unreadable[] = {
        { path.string(), "'" + path.string() + "' cannot be read: No such file or directory." },
        { std::filesystem::temp_directory_path().string(),
            "'" + std::filesystem::temp_directory_path().string() + "' cannot be read: Is a directory." },
    };
    for (const auto& [file, message] : unreadable) {
        try {
            MarksFile::read(file);
            ADD_FAILURE() << file << " was read";
        } catch (const IException& error) {
            EXPECT_EQ(error.text(), message);
        }
    }
    // "-" stands for standard input, and its name has no quotes, unlike a path in the messages
    // above. Asking for the name does not wait for input.
    EXPECT_EQ(MarksFile::nameOf("-"), "standard input");
}

} // namespace

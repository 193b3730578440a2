/*
 * Feeds command lines to `Invocation` and compares what comes back with tables of expected
 * settings or refusal sentences. `readArguments` joins the two outcomes in one variant: a parsed
 * `Invocation`, or the text of the exception it was refused with. A test therefore first asserts
 * which alternative it holds and only then takes it out. The later tests follow single concerns
 * through the same path: locale, range and title, the arguments handed on to the toolkit, other
 * calendars' command lines, and the time of day. The scan for a locale, the usage text and the
 * version are called directly, since they are static and need no parsed result.
 */
#include "shell/Invocation.h"

#include "core/DateFormats.h"
#include "core/IException.h"
#include "support/FixedToday.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// What the arguments ask for, or the sentence of the IException they are refused with.
std::variant<Invocation, std::string> readArguments(std::vector<const char*> arguments)
{
    // The program's name takes the first place, as in `main`. The vector is a by-value copy, so
    // the insertion leaves the caller's table row unchanged.
    arguments.insert(arguments.begin(), "dorvex");
    try {
        // No null pointer follows the last element, unlike the `argv` that `main` receives, so the
        // count passed here is the only bound on the array.
        return Invocation::read(static_cast<int>(arguments.size()), arguments.data());
    } catch (const IException& error) {
        // Only `IException` becomes a string. An exception of another type leaves this function
        // and fails the calling test instead of passing for a refusal.
        return error.text();
    }
}

// Accepted lines, each checked for mode, date and format together, so that an option which should
// leave the other two alone is seen to do so.
TEST(Invocation, GoodArgumentsSayWhatToDo)
{
    using Mode = Invocation::Mode;
    // Unless --format says otherwise, the eight digits.
    constexpr std::string_view byDefault = DateFormats::eightDigits;
    // `DateValue` takes month, day, year, so 2015-02-14 is written `DateValue(2, 14, 2015)`. The
    // rows include the first and last accepted days, 1000-01-01 and 9999-12-31, and a leap day. An
    // empty `--format` must stay empty and not fall back to the default.
    const struct {
        std::vector<const char*> arguments;
        Mode mode;
        std::optional<DateValue> date;
        std::string_view format;
    } cases[] = {
        { {}, Mode::window, std::nullopt, byDefault },
        { { "-platform", "offscreen" }, Mode::window, std::nullopt, byDefault },
        { { "--platform=offscreen", "-display", ":3", "-style", "Fusion", "-reverse" }, Mode::window, std::nullopt,
            byDefault },
        { { "--help" }, Mode::help, std::nullopt, byDefault },
        { { "-h" }, Mode::help, std::nullopt, byDefault },
        { { "--version" }, Mode::version, std::nullopt, byDefault },
        { { "-v", "-platform", "offscreen" }, Mode::version, std::nullopt, byDefault },
        { { "--pick" }, Mode::pick, std::nullopt, byDefault },
        { { "--pick", "--date", "2015-02-14" }, Mode::pick, DateValue(2, 14, 2015), byDefault },
        { { "--pick", "--date=20150809", "--format", "%Y-%m-%d" }, Mode::pick, DateValue(8, 9, 2015), "%Y-%m-%d" },
        { { "--pick", "--date", "1000-01-01" }, Mode::pick, DateValue(1, 1, 1000), byDefault },
        { { "--pick", "--date", "9999-12-31" }, Mode::pick, DateValue(12, 31, 9999), byDefault },
        { { "--pick", "--date", "2024-02-29" }, Mode::pick, DateValue(2, 29, 2024), byDefault },
        { { "--format", "%A %e %B %Y", "--pick" }, Mode::pick, std::nullopt, "%A %e %B %Y" },
        { { "--pick", "--format", "" }, Mode::pick, std::nullopt, "" },
    };
    for (const auto& c : cases) {
        std::string line;
        // The arguments are joined into one line because the rows have no names: the line is what
        // tells a failing row from the others.
        for (const char* argument : c.arguments)
            line += std::string(argument) + " ";
        // The trace lasts until the end of the loop's body, so it labels this row's failures only.
        SCOPED_TRACE(line);
        const auto read = readArguments(c.arguments);
        // A failed ASSERT returns from the whole test, so the rows after it do not run. The
        // streamed `std::get` is evaluated only on failure, when the variant does hold the string;
        // on success it would throw.
        ASSERT_TRUE(std::holds_alternative<Invocation>(read)) << std::get<std::string>(read);
        const Invocation& invocation = std::get<Invocation>(read);
        EXPECT_EQ(invocation.mode, c.mode);
        // Both sides are optionals: a row with `std::nullopt` passes only if no date was set, not
        // merely if some default day was.
        EXPECT_EQ(invocation.date, c.date);
        EXPECT_EQ(invocation.format, c.format);
    }
}

// Refusals must name the culprit and fit on one line of a terminal, even when the argument itself
// carries control characters.
TEST(Invocation, ABadArgumentGivesOneLineThatNamesIt)
{
    // The dates 0999-12-31 and 10000-01-01 lie one day outside the accepted span, and 2023 has no
    // 29 February. In the last rows the argument holds a real control byte, while `"\\x1B"`
    // expects four visible characters: a backslash, `x`, `1` and an upper-case `B`.
    const struct {
        std::vector<const char*> arguments;
        const char* named; // what the message must contain
    } cases[] = {
        { { "--bogus" }, "bogus" },
        { { "-x" }, "x" },
        // The windows keep their size and place themselves: a geometry is not silently dropped.
        { { "-geometry", "300x200+10+10" }, "geometry" },
        { { "--pick", "--geometry=300x200+10+10" }, "geometry" },
        { { "-qwindowgeometry", "300x200" }, "qwindowgeometry" },
        { { "stray" }, "stray" },
        { { "--pick", "--date" }, "date" },
        { { "--pick", "--date", "2023-02-29" }, "2023-02-29" },
        { { "--pick", "--date", "0999-12-31" }, "0999-12-31" },
        { { "--pick", "--date", "10000-01-01" }, "10000-01-01" },
        { { "--pick", "--date", "2015-2-14" }, "2015-2-14" },
        { { "--pick", "--date", "14.02.2015" }, "14.02.2015" },
        { { "--pick", "--format", "%Q" }, "%Q" },
        { { "--pick", "--format", "100%" }, "100%" },
        { { "--date", "2015-02-14" }, "--pick" },
        { { "--min", "2015-02-14" }, "--pick" },
        { { "--pick", "--min", "2016-13-01" }, "2016-13-01" },
        { { "--pick", "--min", "2016-03-01", "--max", "2016-02-01" }, "2016-03-01" },
        { { "--pick", "--date", "2016-04-01", "--max", "2016-03-31" }, "2016-04-01" },
        { { "--pick", "--date", "2016-01-31", "--min", "2016-02-01" }, "--min" },
        { { "--pick", "--format", "%Ed|%OY" }, "%Ed" },
        { { "--pick", "--format", "%2000Y" }, "%2000Y" },
        { { "--pick", "--format", "%\x02|%Y" }, "\\x02" }, // a control character, escaped
        { { "--locale", "xx_YY" }, "xx_YY" },
        { { "--locale", "/usr/lib/locale/C.utf8" }, "/usr/lib/locale/C.utf8" }, // a path is no name
        { { "--pick", "--locale", "de\x1b[31m" }, "\\x1B" },
        { { "--pick", "--locale", "aa.\x14" }, "\\x14" }, // a codeset of control characters

    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const auto read = readArguments(c.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        const std::string& message = std::get<std::string>(read);
        // A substring is enough here, so the wording around the named argument may change without
        // touching the table.
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        // The cast matters where `char` is signed: a byte such as 0xC3 would be negative there,
        // count as less than 0x20, and fail a message that merely holds UTF-8 text.
        EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            << "no control character reaches the terminal: " << message;
    }
    // Month 13 has the right form but is no date. Were it accepted, `std::get` would throw and the
    // test would fail here.
    const std::string dateMessage = std::get<std::string>(readArguments({ "--pick", "--date", "2015-13-01" }));
    EXPECT_NE(dateMessage.find("YYYY-MM-DD"), std::string::npos) << "it names the accepted forms";
    EXPECT_NE(dateMessage.find("YYYYMMDD"), std::string::npos);
}

// The locale is reached in two ways: as a loaded object in a parsed `Invocation`, and as the bare
// name found by `localeArgument` before any parsing.
TEST(Invocation, ALocaleGoesWithEitherModeAndIsFoundFirst)
{
    const auto window = readArguments({ "--locale", "de_DE" });
    ASSERT_TRUE(std::holds_alternative<Invocation>(window)) << std::get<std::string>(window);
    EXPECT_EQ(std::get<Invocation>(window).mode, Invocation::Mode::window);
    // `locale` is empty when the option is absent, so it may be dereferenced only after a line
    // that gave `--locale` was accepted.
    EXPECT_EQ(std::get<Invocation>(window).locale->calendar().firstDayOfWeek(), std::chrono::Monday);
    const auto pick = readArguments({ "--pick", "--locale=C" });
    ASSERT_TRUE(std::holds_alternative<Invocation>(pick)) << std::get<std::string>(pick);
    EXPECT_EQ(std::get<Invocation>(pick).locale->calendar().name(), "") << "C is the calendar's own";
    // No `--locale` and `--locale=C` differ: the first leaves the member empty, the second sets a
    // locale whose calendar has an empty name.
    EXPECT_FALSE(std::get<Invocation>(readArguments({ "--pick" })).locale);

    // Before the rest is read, so that its messages come in the locale's language.
    const struct {
        // The scan passes over an option that `read` refuses, takes the last of several locales,
        // stops at `--`, and gives `std::nullopt` for a missing value instead of throwing. So
        // `--locale=he_IL --locale fr_FR` yields `fr_FR`.
        std::vector<const char*> arguments;
        std::optional<std::string> found;
    } scans[] = {
        { { "--bogus", "--locale", "de_DE" }, "de_DE" },
        { { "--locale=he_IL", "--locale", "fr_FR" }, "fr_FR" },
        { { "--", "--locale", "de_DE" }, std::nullopt },
        { { "--locale" }, std::nullopt },
    };
    for (const auto& scan : scans) {
        // The row is const, so a copy receives the program's name. `readArguments` cannot serve
        // here, because it runs the full parse, which refuses `--bogus`.
        std::vector<const char*> arguments = scan.arguments;
        arguments.insert(arguments.begin(), "dorvex");
        EXPECT_EQ(Invocation::localeArgument(static_cast<int>(arguments.size()), arguments.data()), scan.found);
    }
}

// The range's two ends are given in both date spellings and with both ways of attaching a value,
// so one line covers the four combinations that matter to them.
TEST(Invocation, RangeGoesWithPickAndTheTitleWithEitherMode)
{
    // A lone 0xE9 byte is not valid UTF-8, so a conversion to Unicode and back would alter it. The
    // closing quote or the space after it ends the hex escape; a following hex digit would be read
    // as part of it.
    const auto read = readArguments({ "--pick", "--title", "Due \xE9", "--min=2016-02-10", "--max", "20160320",
        "--format", "caf\xE9 %-d %s %z" });
    ASSERT_TRUE(std::holds_alternative<Invocation>(read)) << std::get<std::string>(read);
    const Invocation& invocation = std::get<Invocation>(read);
    EXPECT_EQ(invocation.title, "Due \xE9") << "bytes pass through unchanged";
    EXPECT_EQ(invocation.range, (DateRange { DateValue(2, 10, 2016), DateValue(3, 20, 2016) }));
    EXPECT_EQ(invocation.format, "caf\xE9 %-d %s %z");
    // Without `--min` and `--max` the range equals a default-built `DateRange`.
    EXPECT_EQ(std::get<Invocation>(readArguments({ "--pick" })).range, DateRange {});

    // The main window's title, in the spelling of our option and of the toolkit's.
    for (const char* title : { "--title", "-title" }) {
        // Although `-title` is the toolkit's spelling, its value must arrive in `title` just as
        // that of `--title` does.
        const auto window = readArguments({ title, "Birthdays" });
        ASSERT_TRUE(std::holds_alternative<Invocation>(window)) << std::get<std::string>(window);
        EXPECT_EQ(std::get<Invocation>(window).mode, Invocation::Mode::window);
        EXPECT_EQ(std::get<Invocation>(window).title, "Birthdays");
    }
}

TEST(Invocation, TheToolkitSeesItsOwnOptionsInTheSpellingItReads)
{
    // The program's own options and their values disappear, while the toolkit's keep their order,
    // lose one dash and have a joined value split off: `--platform=offscreen` becomes `-platform`
    // and `offscreen`. The program's name stays first. `-reverse` has no value, so the `--format`
    // after it must still be read as an option.
    const struct {
        std::vector<const char*> arguments;
        std::vector<std::string> toolkit;
    } cases[] = {
        { { "--pick", "--date", "2015-02-14" }, { "dorvex" } },
        { { "--platform=offscreen", "--display=:1" }, { "dorvex", "-platform", "offscreen", "-display", ":1" } },
        { { "-platform", "offscreen", "--pick", "--title=T" }, { "dorvex", "-platform", "offscreen" } },
        { { "-reverse", "--format", "%Y", "--pick", "-style=Fusion" }, { "dorvex", "-reverse", "-style", "Fusion" } },
    };
    for (const auto& c : cases) {
        const auto read = readArguments(c.arguments);
        ASSERT_TRUE(std::holds_alternative<Invocation>(read)) << std::get<std::string>(read);
        // Comparing whole vectors also catches a leftover value, such as the `%Y` of a `--format`
        // that was removed without it.
        EXPECT_EQ(std::get<Invocation>(read).toolkitArguments, c.toolkit);
    }
}

// Scripts written for other calendars run with the program's name changed: these lines are
// the examples of their own manuals, and lines written as those manuals describe.
TEST(Invocation, OtherCalendarsCommandLinesMeanWhatTheySaidThere)
{
    // Set before any line is read, because missing parts of a date are filled from today: with
    // 2026-12-16, `--month=2` alone means 2026-02-16 and `--year=1999` means 1999-12-16.
    const FixedToday today(2026, 12, 16);
    // A row without day, month or year expects no date at all, not today's. The parts must be
    // judged together: 29 February is valid in the 2028 row only because its year is taken along.
    const struct {
        std::vector<const char*> arguments;
        std::optional<DateValue> date; // none: today's, when the calendar opens
        std::string_view format;
        std::optional<std::string> title, prompt;
        bool weekNumbers;
        std::optional<std::chrono::seconds> timeout;
    } cases[] = {
        // zenity's manual: its calendar example, and one that sets the output's form.
        { { "--calendar", "--title=Select a Date", "--text=Click on a date to select that date.", "--day=10",
              "--month=8", "--year=2004" },
            DateValue(8, 10, 2004), DateFormats::eightDigits, "Select a Date", "Click on a date to select that date.",
            false, std::nullopt },
        { { "--calendar", "--text=...", "--day=10", "--month=8", "--year=2004", "--date-format=%Y-%m-%d" },
            DateValue(8, 10, 2004), "%Y-%m-%d", std::nullopt, "...", false, std::nullopt },
        // zenity's general options: a time-out, and a size and icon that mean nothing here.
        { { "--calendar", "--timeout=30", "--width=400", "--height", "300", "--window-icon=info", "--modal" },
            std::nullopt, DateFormats::eightDigits, std::nullopt, std::nullopt, false, std::chrono::seconds(30) },
        // yad's calendar: the week numbers, the parts of the date apart, each defaulting to today's.
        { { "--calendar", "--show-weeks", "--date-format=%d/%m/%Y", "--month=2", "--title", "Due" },
            DateValue(2, 16, 2026), "%d/%m/%Y", "Due", std::nullopt, true, std::nullopt },
        { { "--calendar", "--day=29", "--month=2", "--year=2028" }, DateValue(2, 29, 2028), DateFormats::eightDigits,
            std::nullopt, std::nullopt, false, std::nullopt },
        { { "--calendar", "--year=1999" }, DateValue(12, 16, 1999), DateFormats::eightDigits, std::nullopt,
            std::nullopt, false, std::nullopt },
        // A part given with --date replaces that part of --date's day.
        { { "--pick", "--date=2015-02-14", "--day", "3" }, DateValue(2, 3, 2015), DateFormats::eightDigits,
            std::nullopt, std::nullopt, false, std::nullopt },
    };
    for (const auto& c : cases) {
        std::string line;
        for (const char* argument : c.arguments)
            line += std::string(argument) + " ";
        SCOPED_TRACE(line);
        const auto read = readArguments(c.arguments);
        ASSERT_TRUE(std::holds_alternative<Invocation>(read)) << std::get<std::string>(read);
        const Invocation& invocation = std::get<Invocation>(read);
        EXPECT_EQ(invocation.mode, Invocation::Mode::pick);
        EXPECT_EQ(invocation.date, c.date);
        EXPECT_EQ(invocation.format, c.format);
        EXPECT_EQ(invocation.title, c.title);
        EXPECT_EQ(invocation.prompt, c.prompt);
        EXPECT_EQ(invocation.weekNumbers, c.weekNumbers);
        EXPECT_EQ(invocation.timeout, c.timeout);
        // Ignored options must take their values with them: the `300` after `--height` may neither
        // be left over as a stray argument nor be passed on.
        EXPECT_EQ(invocation.toolkitArguments, std::vector<std::string> { "dorvex" }) << "nothing reaches the toolkit";
    }
    // yad's file of day notes is a marks file.
    const auto details = readArguments({ "--calendar", "--details=holidays.txt" });
    ASSERT_TRUE(std::holds_alternative<Invocation>(details)) << std::get<std::string>(details);
    EXPECT_EQ(std::get<Invocation>(details).marksFile, "holidays.txt");

    // What has no meaning here, or is out of its range, is refused, and says which.
    const struct {
        // Several rows step just past a limit: day 32, month 0, year 999, and 2147484 seconds
        // where 2147483 is the last allowed. Day 31 passes its own range but not April, so that
        // message names the month as well.
        std::vector<const char*> arguments;
        const char* named;
    } refused[] = {
        { { "--calendar", "--day=32" }, "--day '32' is no whole number from 1 to 31." },
        { { "--calendar", "--day=31", "--month=4", "--year=2026" }, "--day 31 lies past the end of 2026-04." },
        { { "--calendar", "--month=0" }, "--month '0'" },
        { { "--calendar", "--year=999" }, "--year '999' is no whole number from 1000 to 9999." },
        { { "--calendar", "--day=+5" }, "--day '+5'" },
        { { "--calendar", "--timeout=0" }, "--timeout '0' is no whole number from 1 to 2147483." },
        { { "--calendar", "--timeout=2147484" }, "--timeout '2147484'" },
        { { "--calendar", "--timeout", "10s" }, "--timeout '10s'" },
        { { "--day=3" }, "--day goes with --pick." },
        { { "--timeout=3" }, "--timeout goes with --pick." },
        { { "--calendar", "--modal=yes" }, "Unexpected value after '--modal'." },
        { { "--calendar", "--width" }, "Missing value after '--width'." },
        { { "--calendar", "--entry" }, "Unknown option 'entry'." },
        { { "--calendar", "--ok-label=Go" }, "Unknown option 'ok-label'." },
        { { "--calendar", "--no-buttons" }, "Unknown option 'no-buttons'." },
        // A time goes with one day.
        { { "--pick", "--time", "--range" }, "--time and --range exclude each other." },
        { { "--pick", "--multiple", "--time=09:00" }, "--time and --multiple exclude each other." },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.named);
        const auto read = readArguments(c.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        // Some rows hold a full sentence and others only its start, such as `--month '0'`, so the
        // text is searched for and not compared whole.
        EXPECT_NE(std::get<std::string>(read).find(c.named), std::string::npos) << std::get<std::string>(read);
    }
}

// `--time` is the option whose value may be left out, which makes three cases to keep apart:
// absent, bare, and with a value.
TEST(Invocation, ATimeOfDayComesWithOrWithoutItsValueAndChangesTheDefaultFormat)
{
    // With `--time`, the default format becomes `dayAndTime`, but an explicit `--date-format`
    // still wins. The last `--time` replaces an earlier one entirely: `--time=10:00` followed by a
    // bare `--time` leaves no time set. The hour may have one digit, so `9:05` is accepted.
    const struct {
        std::vector<const char*> arguments;
        std::optional<TimeOfDay> time;
        int minuteStep;
        std::string_view format;
    } cases[] = {
        { { "--pick", "--time" }, std::nullopt, 1, DateFormats::dayAndTime },
        { { "--pick", "--time=07:45" }, TimeOfDay(7, 45), 1, DateFormats::dayAndTime },
        { { "--pick", "--time=9:05", "--minute-step", "15" }, TimeOfDay(9, 5), 15, DateFormats::dayAndTime },
        { { "--calendar", "--time=23:59", "--date-format=%F %R %Z" }, TimeOfDay(23, 59), 1, "%F %R %Z" },
        { { "--time=10:00", "--pick", "--time" }, std::nullopt, 1, DateFormats::dayAndTime }, // the last one counts
        { { "--time", "--time=10:00", "--pick" }, TimeOfDay(10, 0), 1, DateFormats::dayAndTime },
    };
    for (const auto& c : cases) {
        const auto read = readArguments(c.arguments);
        ASSERT_TRUE(std::holds_alternative<Invocation>(read)) << std::get<std::string>(read);
        const Invocation& invocation = std::get<Invocation>(read);
        // `withTime` says that a time was asked for, and `time` holds the one given. After a bare
        // `--time` the first is true while the second stays empty.
        EXPECT_TRUE(invocation.withTime);
        EXPECT_EQ(invocation.time, c.time);
        EXPECT_EQ(invocation.minuteStep, c.minuteStep);
        EXPECT_EQ(invocation.format, c.format);
        EXPECT_EQ(invocation.toolkitArguments, std::vector<std::string> { "dorvex" });
    }
    EXPECT_FALSE(std::get<Invocation>(readArguments({ "--pick" })).withTime);

    // 24:00 is one minute past the last accepted time. `--time=` has an empty value, which is
    // refused, unlike a bare `--time`. A `--minute-step` needs `--time` beside it, as `--time`
    // needs `--pick`.
    const struct {
        std::vector<const char*> arguments;
        const char* said;
    } refused[] = {
        { { "--pick", "--time=24:00" }, "--time '24:00' is no time of day; write it as HH:MM, from 00:00 to 23:59." },
        { { "--pick", "--time=7.45" }, "--time '7.45'" },
        { { "--pick", "--time=" }, "--time ''" },
        // An optional value is joined by '=': a word after it is an argument of its own.
        { { "--pick", "--time", "07:45" }, "Unexpected argument '07:45'." },
        { { "--pick", "--minute-step", "15" }, "--minute-step goes with --time." },
        { { "--pick", "--time", "--minute-step", "0" }, "--minute-step '0' is no whole number from 1 to 720." },
        { { "--time" }, "--time goes with --pick." },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.said);
        const auto read = readArguments(c.arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_NE(std::get<std::string>(read).find(c.said), std::string::npos) << std::get<std::string>(read);
    }
}

TEST(Invocation, HelpListsEveryOptionAndVersionNamesTheProgram)
{
    // The digits are searched for with two spaces on either side, so that a 3 or 5 inside other
    // text does not satisfy the check.
    const std::string usage = Invocation::usage();
    for (const char* option : { "--pick, --calendar", "--date DATE", "--day N", "--month N", "--year N",
             "--format, --date-format FORMAT", "--title TEXT", "--min DATE", "--max DATE", "--week-numbers, --show-weeks",
             "--time[=HH:MM]", "--minute-step N", "--timeout SECONDS", "--help", "--version", "-platform", "  3  ", "  5  " })
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // Taken for other calendars' scripts, and meaning nothing here: not offered.
    for (const char* ignored : { "--width", "--height", "--modal", "--window-icon" })
        EXPECT_EQ(usage.find(ignored), std::string::npos) << ignored;
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix: the result is 0 if the text begins with the name and `npos` otherwise.
    EXPECT_EQ(Invocation::version().rfind("dorvex ", 0), 0u);
}

} // namespace

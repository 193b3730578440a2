/*
 * Turns the program's arguments into a checked Invocation: the option table is parsed, values are
 * converted, and options that do not go together end in an IException. The steps of read() build
 * on one another, the mode coming first because later checks depend on it. It takes only the name
 * of the marks file; readMarks() loads the marks, so it has to run before dayRules is handed to a
 * calendar. localeArgument() works without the option table, so the language can be known before
 * that table's texts are made.
 */
#include "shell/Invocation.h"

#include "calendar/CalendarSystem.h"
#include "calendar/MarksFile.h"
#include "core/DateFormats.h"
#include "core/IException.h"
#include "core/MessageText.h"
#include "platform/CommandLine.h"
#include "platform/Translation.h"

#include <charconv>
#include <cstring>

#include <utility>

#ifndef DORVEX_VERSION
// A build that sets DORVEX_VERSION has to define it as text, quotes included, because version()
// joins it to a string.
#define DORVEX_VERSION "unknown"
#endif

namespace {

// The table serves both read() and usage(), so the options accepted and the options described come
// from one place. It is built anew on each call, with its texts translated at that moment. Where a
// group has several names, read() asks for the first one, so --calendar is found as "pick" and
// --details as "marks"; renaming a first entry means changing read() too.
CommandLine commandLine()
{
    return CommandLine({
        { { "pick", "calendar" }, "", translated("Invocation", "Show only the calendar; print the chosen day and exit") },
        { { "date" }, "DATE", translated("Invocation", "With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today") },
        { { "day" }, "N", translated("Invocation", "With --pick: open on day N of the month (1 to 31), today's or --date's when none") },
        { { "month" }, "N", translated("Invocation", "With --pick: open on month N (1 to 12), today's or --date's when none") },
        { { "year" }, "N", translated("Invocation", "With --pick: open on the year N, today's or --date's when none") },
        { { "format", "date-format" }, "FORMAT",
            translated("Invocation", "With --pick: print the day as this strftime pattern (default %Y%m%d)") },
        { { "title" }, "TEXT", translated("Invocation", "The window's title: the main window's, or with --pick the calendar's") },
        { { "min" }, "DATE", translated("Invocation", "With --pick: the first day that can be chosen") },
        { { "max" }, "DATE", translated("Invocation", "With --pick: the last day that can be chosen") },
        { { "range" }, "",
            translated("Invocation", "With --pick: choose two days, the ends of a range; print both, the earlier first") },
        { { "multiple" }, "",
            translated("Invocation", "With --pick: choose any days, then Done (Ctrl+Enter); print each, in date order") },
        { { "range-across-closed" }, "",
            translated("Invocation", "With --range: let a range run across days that cannot be chosen (its ends still cannot be such days)") },
        { { "week-numbers", "show-weeks" }, "", translated("Invocation", "With --pick: show the ISO 8601 week number of each row") },
        { { "text" }, "TEXT", translated("Invocation", "With --pick: show TEXT as a prompt above the calendar") },
        { { "time" }, "HH:MM",
            translated("Invocation",
                "With --pick: choose a time of day too, from HH:MM (now when none); FORMAT then writes the local time, "
                "by default as %Y%m%dT%H%M"),
            true },
        { { "minute-step" }, "N", translated("Invocation", "With --time: Up and Down step the time by N minutes (default 1)") },
        { { "timeout" }, "SECONDS",
            translated("Invocation", "With --pick: close the calendar after SECONDS without printing anything (status 5)") },
        { { "locale" }, "NAME",
            translated("Invocation",
                "The calendar's language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or "
                "LANG and the main window keeps its English calendar") },
        { { "marks", "details" }, "FILE",
            translated("Invocation",
                "Mark the days FILE names, with their notes: lines of a date and a note, or an iCalendar file; - "
                "reads standard input. A line whose date has a '!' before it, or an event in the category CLOSED, "
                "closes its day") },
        { { "disable-weekdays" }, "LIST",
            translated("Invocation", "Days of the week that cannot be chosen: mon, tue, wed, thu, fri, sat, sun, separated by commas") },
        { { "disable-dates" }, "LIST",
            translated("Invocation", "Dates that cannot be chosen: YYYY-MM-DD, separated by commas, or @FILE with one date per line") },
        { { "calendar-system" }, "NAME",
            translated("Invocation",
                "The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, "
                "japanese, or locale, the one the locale prefers (--pick's default; the main window's is gregorian)") },
        { { "native-format" }, "PATTERN",
            translated("Invocation", "With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown") },
        { { "help", "h" }, "", translated("Invocation", "Print this help and exit") },
        { { "version", "v" }, "", translated("Invocation", "Print the name and version and exit") },
        // Other calendars' options that mean nothing here, taken so that their scripts run.
        { { "width" }, "N", {}, false, true },
        { { "height" }, "N", {}, false, true },
        { { "modal" }, "", {}, false, true },
        { { "window-icon" }, "ICON", {}, false, true },
    });
}

// The date an option names; throws when it names none.
DateValue dateOption(const CommandLine& line, const std::string& name)
{
    const std::string text = line.value(name);
    // fromText() gives nothing for text it cannot take as a date, and that case falls through to
    // the throw.
    if (const auto date = DateValue::fromText(text))
        return *date;
    throw IException(filled(
        translated("Invocation", "--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD."),
        { name, quotedForMessage(text) }));
}

// The whole number an option gives, from `least` to `most`; throws when it gives none.
int numberOption(const CommandLine& line, const std::string& name, int least, int most)
{
    const std::string text = line.value(name);
    int number = 0;
    // from_chars stops at the first character that does not belong to the number, so `end` has to
    // be compared with the end of the text: "12x" yields 12 but stops before the x and is refused.
    // A leading blank or plus sign is refused as well, and a number too large for an int comes
    // back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < least || number > most)
        throw IException(filled(translated("Invocation", "--%1 %2 is no whole number from %3 to %4."),
            { name, quotedForMessage(text), std::to_string(least), std::to_string(most) }));
    return number;
}

// The longest --timeout the toolkit's timer can wait, in seconds: its milliseconds are an int.
constexpr int longestTimeout = 2147483;

} // namespace

Invocation Invocation::read(int argc, const char* const* argv)
{
    CommandLine line = commandLine();
    line.parse(argc, argv);

    Invocation invocation;
    // The toolkit's own options are set apart here, since the application object needs them
    // together with the program's name.
    invocation.toolkitArguments = line.toolkitArguments(argc, argv);
    // When several of these are given, help wins over version and version over pick. The checks
    // further down run in every mode, so a malformed --date is still an error beside --help.
    if (line.isSet("help"))
        invocation.mode = Mode::help;
    else if (line.isSet("version"))
        invocation.mode = Mode::version;
    else if (line.isSet("pick"))
        invocation.mode = Mode::pick;
    // Options that mean something only for --pick are refused when the main window would open,
    // instead of being silently ignored. --minute-step and --range-across-closed need no entry:
    // they are tied below to --time and --range, which are in this list.
    for (const char* pickOption : { "date", "day", "month", "year", "format", "min", "max", "week-numbers", "text",
             "timeout", "time", "range", "multiple", "native-format" }) {
        if (invocation.mode == Mode::window && line.isSet(pickOption))
            throw IException(filled(translated("Invocation", "--%1 goes with --pick."), { pickOption }));
    }

    // Kept as optionals so that a limit that was not given can be told from one that was, and the
    // default end of the range stays in force for it.
    std::optional<DateValue> first, last;
    // Pairs each option with the place its date goes to, so one loop converts all three. An option
    // that is absent leaves its target empty.
    const std::pair<const char*, std::optional<DateValue>*> dateOptions[] = {
        { "date", &invocation.date }, { "min", &first }, { "max", &last }
    };
    for (const auto& [name, into] : dateOptions) {
        if (!line.isSet(name))
            continue;
        *into = dateOption(line, name);
    }
    // Other calendars' way to give the first day: each part given replaces --date's, or today's.
    if (line.isSet("day") || line.isSet("month") || line.isSet("year")) {
        // Uses --date when it was given, so the dates have to be read before this step. With
        // --date 2024-05-17 and --month 2 the base gives the year 2024 and the day 17, and the
        // result is 2024-02-17.
        const DateValue base = invocation.date.value_or(DateValue::today());
        const int year = line.isSet("year") ? numberOption(line, "year", DateValue::minimumYear, DateValue::maximumYear)
                                            : base.year();
        const int month = line.isSet("month") ? numberOption(line, "month", 1, 12) : base.month();
        const int day = line.isSet("day") ? numberOption(line, "day", 1, 31) : base.day();
        // The range 1 to 31 does not depend on the month, so the day is compared with the real
        // length of the month before a DateValue is made from it. For --year 2023 --month 2 --day
        // 29 that length is 28, and the line is refused. A day carried over from the base goes
        // through the same check.
        if (day > DateValue::daysInMonth(month, year))
            throw IException(filled(translated("Invocation", "--day %1 lies past the end of %2."),
                { std::to_string(day), DateValue(month, 1, year).formatted(DateFormats::isoMonth) }));
        invocation.date = DateValue(month, day, year);
    }
    invocation.range = DateRange { first.value_or(invocation.range.first), last.value_or(invocation.range.last) };
    // Day numbers put both limits on one scale across months and years. Equal limits pass and
    // leave a single day to choose.
    if (invocation.range.first.julianDayNumber() > invocation.range.last.julianDayNumber())
        throw IException(filled(translated("Invocation", "--min %1 lies after --max %2."),
            { invocation.range.first.formatted(DateFormats::isoDate), invocation.range.last.formatted(DateFormats::isoDate) }));
    // Runs after --day, --month and --year have been merged in, so it judges the final date.
    // Without a date there is nothing to check here, even if today lies outside the limits.
    if (invocation.date && !invocation.range.contains(*invocation.date))
        throw IException(filled(translated("Invocation", "--date %1 lies outside --min and --max."),
            { invocation.date->formatted(DateFormats::isoDate) }));

    if (line.isSet("format")) {
        invocation.format = line.value("format");
        try {
            // A bad pattern is found while the line is read, not after the user has chosen a day.
            // The error is thrown again with the option and its value in front, as checkFormat()
            // is given only the pattern.
            DateValue::checkFormat(invocation.format);
        } catch (const IException& error) {
            throw IException(
                filled(translated("Invocation", "--format %1: %2"), { quotedForMessage(invocation.format), error.text() }));
        }
    }
    // --time may stand without a value, hence isSet() here and hasValue() below: withTime is then
    // true while `time` stays empty, which means starting from now.
    invocation.withTime = line.isSet("time");
    if (line.isSet("minute-step") && !invocation.withTime)
        throw IException(translated("Invocation", "--minute-step goes with --time."));
    if (line.hasValue("time")) {
        const std::string text = line.value("time");
        invocation.time = TimeOfDay::fromText(text);
        if (!invocation.time)
            throw IException(filled(translated("Invocation", "--time %1 is no time of day; write it as HH:MM, from 00:00 to 23:59."),
                { quotedForMessage(text) }));
    }
    // The largest step is 720 minutes, half a day.
    if (line.isSet("minute-step"))
        invocation.minuteStep = numberOption(line, "minute-step", 1, 12 * 60);
    // Replaces the default pattern, which prints only a day. A --format the user gave is kept as
    // it is, even if it writes no time.
    if (invocation.withTime && !line.isSet("format"))
        invocation.format = DateFormats::dayAndTime;
    // The upper limit keeps the milliseconds within an int: 2147483 seconds make 2147483000, just
    // below 2147483647, while one second more would pass it.
    if (line.isSet("timeout"))
        invocation.timeout = std::chrono::seconds(numberOption(line, "timeout", 1, longestTimeout));
    if (line.isSet("calendar-system")) {
        invocation.calendarSystem = line.value("calendar-system");
        // "locale" is let through by name because it is no kind of its own; shownKind() resolves
        // it later, when the dates' locale is known.
        if (*invocation.calendarSystem != "locale" && !CalendarSystem::kindNamed(*invocation.calendarSystem))
            throw IException(filled(translated("Invocation",
                                        "--calendar-system %1 names no calendar system; give gregorian, persian, "
                                        "islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale."),
                { quotedForMessage(*invocation.calendarSystem) }));
    }
    if (line.isSet("native-format")) {
        invocation.nativeFormat = line.value("native-format");
        try {
            // Checked early for the same reason as --format, but against the rules for calendar
            // system patterns, which differ from those of strftime.
            CalendarSystem::checkPattern(*invocation.nativeFormat);
        } catch (const IException& error) {
            throw IException(filled(translated("Invocation", "--native-format %1: %2"),
                { quotedForMessage(*invocation.nativeFormat), error.text() }));
        }
    }
    if (line.isSet("title"))
        invocation.title = line.value("title");
    // A time goes with one day; a range's ends and a set's days are days alone.
    for (const auto& [one, other] : { std::pair { "range", "multiple" }, { "time", "range" }, { "time", "multiple" }, { "time", "native-format" } }) {
        // Because these pairs are refused, the choice between range and multiple below never has
        // to decide which of the two wins.
        if (line.isSet(one) && line.isSet(other))
            throw IException(filled(translated("Invocation", "--%1 and --%2 exclude each other."), { one, other }));
    }
    if (line.isSet("range"))
        invocation.selection = DaySelection::Mode::range;
    else if (line.isSet("multiple"))
        invocation.selection = DaySelection::Mode::multiple;
    // Looks at the selection, so it must come after the selection has been set.
    if (line.isSet("range-across-closed") && invocation.selection != DaySelection::Mode::range)
        throw IException(translated("Invocation", "--range-across-closed goes with --range."));
    invocation.rangeAcrossClosed = line.isSet("range-across-closed");
    invocation.weekNumbers = line.isSet("week-numbers");
    if (line.isSet("text"))
        invocation.prompt = line.value("text");
    if (line.isSet("locale")) {
        invocation.localeName = line.value("locale");
        // exactly() gives nothing unless the name can be served as it stands. A named locale is
        // thus never replaced by a similar one, unlike the user's own locale in datesLocale().
        invocation.locale = LocaleChoice::exactly(*invocation.localeName);
        if (!invocation.locale) {
            const std::string name = quotedForMessage(*invocation.localeName);
            // Where generation() knows how the locale could be made, the message shows the
            // commands with its source, character map and output name filled in; otherwise the
            // plainer message below is thrown.
            if (const auto generation = LocaleChoice::generation(*invocation.localeName))
                throw IException(filled(translated("Invocation",
                                            "--locale %1 is not installed in the C library; generate it with 'sudo "
                                            "dpkg-reconfigure locales' or 'sudo localedef -i %2 -f %3 %4'."),
                    { name, generation->source, generation->charmap, generation->output }));
            throw IException(filled(translated("Invocation", "--locale %1 names no locale that both Qt and the C library have."),
                { name }));
        }
    }
    if (line.isSet("marks"))
        invocation.marksFile = line.value("marks");
    // Weekdays and single dates go into the same set of disabled days, so the two options add up
    // when both are given.
    if (line.isSet("disable-weekdays"))
        invocation.dayRules.disabled.addWeekdays(DisabledDays::weekdaysFrom(line.value("disable-weekdays")));
    if (line.isSet("disable-dates"))
        invocation.dayRules.disabled.addDates(DisabledDays::datesFrom(line.value("disable-dates")));
    return invocation;
}

void Invocation::readMarks()
{
    // The marks are stored only after the file has been read in full: if read() throws, dayRules
    // keeps what it had. Without --marks nothing changes.
    if (marksFile)
        dayRules.marks = std::make_shared<const DayMarks>(MarksFile::read(*marksFile));
}

LocaleChoice Invocation::datesLocale(std::string& warning) const
{
    // Cleared first so that an empty text reliably means that nothing has to be reported, whatever
    // the caller passed in.
    warning.clear();
    if (locale)
        return *locale;
    // Comes after the test for --locale, so an explicit locale applies to the main window too,
    // while the user's environment affects only --pick.
    if (mode != Mode::pick)
        return LocaleChoice();
    const std::string user = LocaleChoice::userName();
    const LocaleChoice nearest = LocaleChoice::nearest(user);
    // Falling back is no error: the nearest locale is still returned, and the warning names both
    // the one wanted and the one used.
    if (!nearest.isAsGiven()) {
        warning = filled(translated("Invocation",
                             "the locale %1 is missing from the C library or from Qt; the calendar and the printed day "
                             "use %2."),
            { quotedForMessage(user), quotedForMessage(nearest.libraryName()) });
    }
    return nearest;
}

std::string Invocation::usage()
{
    // The option list is taken from commandLine(), but the text around it is written by hand. The
    // exit statuses repeat the values of ExitCode and have to be changed together with them.
    return translated("Invocation",
               "Usage: dorvex [OPTION]...\n"
               "A date picker: without options it opens its main window; \"Select Date\" opens a calendar.\n\n"
               "Options:\n")
        + commandLine().optionsText()
        + translated("Invocation",
            "\nQt's own options, such as -platform offscreen or -display :1, work as in any Qt program.\n"
            "Exit status:\n"
            "  0  done; with --pick, the chosen day was written\n"
            "  1  --pick ended without a day (Escape, or the window closed)\n"
            "  2  a wrong option or value, no window could be shown, or the window system went away\n"
            "  3  the output could not be written (with --pick: a day was chosen but is lost)\n")
        + translated("Invocation", "  5  --timeout's time ran out before a day was chosen; nothing was written\n")
        + translated("Invocation", "\nExamples: the first and last day of a trip, then the days of a rota:\n")
        + "  dorvex --pick --range --format %F | { read -r from; read -r to; echo \"$from .. $to\"; }\n"
          "  dorvex --pick --multiple --format %F | while read -r day; do echo \"on duty $day\"; done\n";
}

std::optional<std::string> Invocation::localeArgument(int argc, const char* const* argv)
{
    // The last one counts, as when the whole line is read.
    std::optional<std::string> name;
    // Starts at 1 to pass over the program's name. Nothing is validated here: a --locale that ends
    // the line without a value is skipped, and judging the name is left to read().
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // What follows "--" is no longer an option, so a --locale after it does not count.
        if (argument == "--")
            break;
        // The increment also steps over the value, so that it is not examined as an option itself.
        if ((argument == "--locale" || argument == "-locale") && i + 1 < argc)
            name = argv[++i];
        else if (argument.starts_with("--locale="))
            name = std::string(argument.substr(std::strlen("--locale=")));
    }
    return name;
}

std::string Invocation::version()
{
    return std::string("dorvex ") + DORVEX_VERSION + "\n";
}

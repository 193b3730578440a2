#include "shell/Invocation.h"

#include "calendar/CalendarSystem.h"
#include "core/DateFormats.h"
#include "core/IException.h"
#include "core/MessageText.h"
#include "platform/CommandLine.h"
#include "platform/Translation.h"

#include <cstring>

#include <utility>

#ifndef DORVEX_VERSION
#define DORVEX_VERSION "unknown"
#endif

namespace {

CommandLine commandLine()
{
    return CommandLine({
        { { "pick" }, "", translated("Invocation", "Show only the calendar; print the chosen day and exit") },
        { { "date" }, "DATE", translated("Invocation", "With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today") },
        { { "format" }, "FORMAT",
            translated("Invocation", "With --pick: print the day as this strftime pattern (default %Y%m%d)") },
        { { "title" }, "TEXT", translated("Invocation", "The window's title: the main window's, or with --pick the calendar's") },
        { { "min" }, "DATE", translated("Invocation", "With --pick: the first day that can be chosen") },
        { { "max" }, "DATE", translated("Invocation", "With --pick: the last day that can be chosen") },
        { { "week-numbers" }, "", translated("Invocation", "With --pick: show the ISO 8601 week number of each row") },
        { { "text" }, "TEXT", translated("Invocation", "With --pick: show TEXT as a prompt above the calendar") },
        { { "locale" }, "NAME",
            translated("Invocation",
                "The calendar's language and week (de_DE, he_IL, C); without it --pick follows LC_ALL, LC_TIME or "
                "LANG and the main window keeps its English calendar") },
        { { "calendar-system" }, "NAME",
            translated("Invocation",
                "The calendar system shown: gregorian, persian, islamic-civil, islamic-umalqura, hebrew, buddhist, "
                "japanese, or locale, the one the locale prefers (--pick's default; the main window's is gregorian)") },
        { { "native-format" }, "PATTERN",
            translated("Invocation", "With --pick: print the day as this CLDR pattern (such as y/MM/dd) in the calendar system shown") },
        { { "help", "h" }, "", translated("Invocation", "Print this help and exit") },
        { { "version", "v" }, "", translated("Invocation", "Print the name and version and exit") },
    });
}

// The date an option names; throws when it names none.
DateValue dateOption(const CommandLine& line, const std::string& name)
{
    const std::string text = line.value(name);
    if (const auto date = DateValue::fromText(text))
        return *date;
    throw IException(filled(
        translated("Invocation", "--%1 %2 is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD."),
        { name, quotedForMessage(text) }));
}

} // namespace

Invocation Invocation::read(int argc, const char* const* argv)
{
    CommandLine line = commandLine();
    line.parse(argc, argv);

    Invocation invocation;
    invocation.toolkitArguments = line.toolkitArguments(argc, argv);
    if (line.isSet("help"))
        invocation.mode = Mode::help;
    else if (line.isSet("version"))
        invocation.mode = Mode::version;
    else if (line.isSet("pick"))
        invocation.mode = Mode::pick;
    for (const char* pickOption : { "date", "format", "min", "max", "week-numbers", "text", "native-format" }) {
        if (invocation.mode == Mode::window && line.isSet(pickOption))
            throw IException(filled(translated("Invocation", "--%1 goes with --pick."), { pickOption }));
    }

    std::optional<DateValue> first, last;
    const std::pair<const char*, std::optional<DateValue>*> dateOptions[] = {
        { "date", &invocation.date }, { "min", &first }, { "max", &last }
    };
    for (const auto& [name, into] : dateOptions) {
        if (!line.isSet(name))
            continue;
        *into = dateOption(line, name);
    }
    invocation.range = DateRange { first.value_or(invocation.range.first), last.value_or(invocation.range.last) };
    if (invocation.range.first.julianDayNumber() > invocation.range.last.julianDayNumber())
        throw IException(filled(translated("Invocation", "--min %1 lies after --max %2."),
            { invocation.range.first.formatted(DateFormats::isoDate), invocation.range.last.formatted(DateFormats::isoDate) }));
    if (invocation.date && !invocation.range.contains(*invocation.date))
        throw IException(filled(translated("Invocation", "--date %1 lies outside --min and --max."),
            { invocation.date->formatted(DateFormats::isoDate) }));

    if (line.isSet("format")) {
        invocation.format = line.value("format");
        try {
            DateValue::checkFormat(invocation.format);
        } catch (const IException& error) {
            throw IException(
                filled(translated("Invocation", "--format %1: %2"), { quotedForMessage(invocation.format), error.text() }));
        }
    }
    if (line.isSet("calendar-system")) {
        invocation.calendarSystem = line.value("calendar-system");
        if (*invocation.calendarSystem != "locale" && !CalendarSystem::kindNamed(*invocation.calendarSystem))
            throw IException(filled(translated("Invocation",
                                        "--calendar-system %1 names no calendar system; give gregorian, persian, "
                                        "islamic-civil, islamic-umalqura, hebrew, buddhist, japanese or locale."),
                { quotedForMessage(*invocation.calendarSystem) }));
    }
    if (line.isSet("native-format")) {
        invocation.nativeFormat = line.value("native-format");
        try {
            CalendarSystem::checkPattern(*invocation.nativeFormat);
        } catch (const IException& error) {
            throw IException(filled(translated("Invocation", "--native-format %1: %2"),
                { quotedForMessage(*invocation.nativeFormat), error.text() }));
        }
    }
    if (line.isSet("title"))
        invocation.title = line.value("title");
    invocation.weekNumbers = line.isSet("week-numbers");
    if (line.isSet("text"))
        invocation.prompt = line.value("text");
    if (line.isSet("locale")) {
        invocation.localeName = line.value("locale");
        invocation.locale = LocaleChoice::exactly(*invocation.localeName);
        if (!invocation.locale) {
            const std::string name = quotedForMessage(*invocation.localeName);
            if (const auto generation = LocaleChoice::generation(*invocation.localeName))
                throw IException(filled(translated("Invocation",
                                            "--locale %1 is not installed in the C library; generate it with 'sudo "
                                            "dpkg-reconfigure locales' or 'sudo localedef -i %2 -f %3 %4'."),
                    { name, generation->source, generation->charmap, generation->output }));
            throw IException(filled(translated("Invocation", "--locale %1 names no locale that both Qt and the C library have."),
                { name }));
        }
    }
    return invocation;
}

LocaleChoice Invocation::datesLocale(std::string& warning) const
{
    warning.clear();
    if (locale)
        return *locale;
    if (mode != Mode::pick)
        return LocaleChoice();
    const std::string user = LocaleChoice::userName();
    const LocaleChoice nearest = LocaleChoice::nearest(user);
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
            "  3  the output could not be written (with --pick: a day was chosen but is lost)\n");
}

std::optional<std::string> Invocation::localeArgument(int argc, const char* const* argv)
{
    // The last one counts, as when the whole line is read.
    std::optional<std::string> name;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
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

#pragma once

#include "core/DateFormats.h"
#include "core/DateRange.h"
#include "core/DateValue.h"
#include "platform/LocaleChoice.h"

#include <optional>
#include <string>
#include <vector>

// What the command line asks of the program.
struct Invocation {
    enum class Mode {
        window,
        pick,
        help,
        version
    };

    Mode mode { Mode::window };
    // With --pick: the day to open on (today when none), how to print the chosen day and the
    // days that may be chosen.
    std::optional<DateValue> date;
    std::string format { DateFormats::eightDigits };
    DateRange range;
    // The title of the window the mode opens (its own when none): the main window's, or the
    // calendar's with --pick.
    std::optional<std::string> title;
    // With --pick: each row's week number, and a prompt above the calendar.
    bool weekNumbers { false };
    std::optional<std::string> prompt;
    // With --locale: the locale for the calendar, either mode, and for --pick's output; one
    // that both serve, or reading the line fails.
    std::optional<std::string> localeName;
    std::optional<LocaleChoice> locale;
    // The calendar system the calendar shows, as named ("persian", "locale"; the Gregorian
    // when none), and with --pick a CLDR pattern that prints the day in it instead of FORMAT.
    std::optional<std::string> calendarSystem;
    std::optional<std::string> nativeFormat;
    // The program's name and the toolkit's own options, for the application object.
    std::vector<std::string> toolkitArguments;

    // The arguments as the process got them, the toolkit's own options included; a wrong
    // option or value throws IException with one sentence that names it.
    static Invocation read(int argc, const char* const* argv);
    // The value of --locale, found before the rest is read: the messages about the rest are
    // written in its language.
    static std::optional<std::string> localeArgument(int argc, const char* const* argv);
    // The locale the calendar and the printed day share: --locale's; without it, for --pick
    // the user's or, where both cannot serve that, the nearest one that they can, and for the
    // main window its own. `warning` gets the line that says which, when it is not the user's.
    LocaleChoice datesLocale(std::string& warning) const;
    static std::string usage();
    static std::string version();
};

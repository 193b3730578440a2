#pragma once

#include "calendar/DaySelection.h"
#include "calendar/DayRules.h"
#include "core/DateFormats.h"
#include "core/DateRange.h"
#include "core/DateValue.h"
#include "core/TimeOfDay.h"
#include "platform/LocaleChoice.h"

#include <chrono>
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
    // With --pick: one day, a range's two ends (--range) or a set of days (--multiple).
    DaySelection::Mode selection { DaySelection::Mode::single };
    // With --range: whether a range may run across days that cannot be chosen.
    bool rangeAcrossClosed { false };
    // With --pick: each row's week number, and a prompt above the calendar.
    bool weekNumbers { false };
    std::optional<std::string> prompt;
    // With --time: a time of day is chosen too, starting at `time` (now when none), stepped
    // by `minuteStep` minutes; FORMAT then describes the local time chosen.
    bool withTime { false };
    std::optional<TimeOfDay> time;
    int minuteStep { 1 };
    // With --timeout: how long the calendar waits for a choice before it closes.
    std::optional<std::chrono::seconds> timeout;
    // With --locale: the locale for the calendar, either mode, and for --pick's output; one
    // that both serve, or reading the line fails.
    std::optional<std::string> localeName;
    std::optional<LocaleChoice> locale;
    // Either mode: the file of --marks ("-" for standard input), and the marks and disabled
    // days the calendars are given; the marks are read by readMarks().
    std::optional<std::string> marksFile;
    DayRules dayRules;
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
    // Reads the --marks file, if any, into dayRules; throws IException naming the file, and
    // the line or event, when it cannot be read or is malformed.
    void readMarks();
    static std::optional<std::string> localeArgument(int argc, const char* const* argv);
    // The locale the calendar and the printed day share: --locale's; without it, for --pick
    // the user's or, where both cannot serve that, the nearest one that they can, and for the
    // main window its own. `warning` gets the line that says which, when it is not the user's.
    LocaleChoice datesLocale(std::string& warning) const;
    static std::string usage();
    static std::string version();
};

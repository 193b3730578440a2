#pragma once

#include "platform/DateLocale.h"

#include <optional>
#include <string>

// The one locale both ends of a date use: the calendar shows days with the toolkit's data,
// the printed day comes from the C library's strftime. A name serves where the toolkit reads
// it as the same language and territory (and script, for @latin, @cyrillic, @devanagari) and
// the C library takes it as given, or, with no codeset or a spelling of UTF-8, as
// language_TERRITORY.UTF-8 (the territory the toolkit gives a bare language: de is de_DE;
// @euro dropped, as UTF-8 has the euro sign). "C" and "POSIX" are the calendar's own, printed
// in C.
class LocaleChoice {
public:
    // The calendar's own, printed in C.
    LocaleChoice() = default;

    // `name` where both ends serve it; nothing otherwise, or when it holds a '/' (a path).
    static std::optional<LocaleChoice> exactly(const std::string& name);
    // `name` where both serve it as given, or else the nearest locale both serve: the same
    // language and territory in UTF-8, the language's own territory in UTF-8 (de_DE for de,
    // as the toolkit has it), its other territories the toolkit knows, and at last C.
    static LocaleChoice nearest(const std::string& name);
    // The user's locale for dates: LC_ALL, then LC_TIME, then LANG, the first one set, as the
    // C library reads them; "C" where none is.
    static std::string userName();

    // How the C library would generate `name` where it lacks it (its locale source is
    // installed) and the toolkit reads it: the arguments of `localedef -i SOURCE -f CHARMAP
    // OUTPUT`. Nothing otherwise.
    struct Generation {
        std::string source;
        std::string charmap;
        std::string output;
    };
    static std::optional<Generation> generation(const std::string& name);

    const DateLocale& calendar() const { return m_calendar; }
    // What strftime writes in: "de_DE.UTF-8", "C".
    const std::string& libraryName() const { return m_libraryName; }
    // Whether the C library took the name as it was given (nearest() may have taken another).
    bool isAsGiven() const { return m_asGiven; }

    // Calendars made from now on, and the days strftime writes, use it. Once the application
    // object exists: it sets the C library's locale from the environment.
    void use() const;

private:
    LocaleChoice(DateLocale calendar, std::string libraryName, bool asGiven);

    DateLocale m_calendar;
    std::string m_libraryName { "C" };
    bool m_asGiven { true };
};

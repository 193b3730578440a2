/*
 * Decides which calendar system an invocation uses, both for the window and for the printed day.
 * Both paths go through shownKind(), so they cannot disagree.
 */
#include "shell/ShownCalendarSystem.h"

#include "shell/Invocation.h"

namespace {
CalendarSystem::Kind shownKind(const Invocation& invocation, const std::string& locale)
{
    const std::string name
        = invocation.calendarSystem.value_or(invocation.mode == Invocation::Mode::pick ? "locale" : "gregorian");
    if (name == "locale")
        return CalendarSystem::preferredBy(locale);
    // read() has already refused unknown names; the fallback covers an Invocation filled in some
    // other way.
    return CalendarSystem::kindNamed(name).value_or(CalendarSystem::Kind::gregorian);
}
} // namespace

std::shared_ptr<const CalendarSystem> shownCalendarSystem(const Invocation& invocation, const std::string& locale)
{
    const CalendarSystem::Kind kind = shownKind(invocation, locale);
    if (kind == CalendarSystem::Kind::gregorian)
        return nullptr;
    return std::make_shared<const CalendarSystem>(kind, locale);
}

std::string printedDay(const Invocation& invocation, DateValue day, const std::string& locale)
{
    if (!invocation.nativeFormat)
        return day.formatted(invocation.format);
    // Builds a system even for the Gregorian, because the pattern needs one to format it.
    return CalendarSystem(shownKind(invocation, locale), locale).formatted(day, *invocation.nativeFormat);
}

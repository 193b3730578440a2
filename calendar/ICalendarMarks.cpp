/*
 * Parses iCalendar text with libical and turns its VEVENTs into day marks. read() wraps each event
 * in an Event, which checks it, works out its first day and length, and either adds its days one
 * by one or hands its rule to an ICalendarRepeat. The parsed calendar is shared with those
 * repeats, so it can outlive the call. A bad event throws, with the marks of earlier events
 * already added. Sorting through finish() is left to the caller.
 */
#include "calendar/ICalendarMarks.h"

#include "calendar/ICalendarRepeat.h"
#include "calendar/ICalendarTime.h"
#include "core/IException.h"
#include "core/MessageText.h"

#include <libical/ical.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace {

// libical writes its parser's warnings straight to standard error; the program writes one
// line of its own, so they go nowhere while a text is parsed.
class QuietStandardError {
public:
    // Standard error belongs to the whole process, so other threads' messages vanish too while
    // this object lives.
    QuietStandardError()
        : m_saved(::dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the copy was made; without it the destructor could not bring
        // standard error back.
        if (m_saved >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        // dup2() made standard error a descriptor of its own, so this one is no longer needed.
        if (null >= 0)
            ::close(null);
    }
    ~QuietStandardError()
    {
        if (m_saved < 0)
            return;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved;
};

struct ComponentFree {
    void operator()(icalcomponent* component) const
    {
        // std::shared_ptr calls its deleter for a null pointer too, which is what a failed parse
        // leaves.
        if (component)
            icalcomponent_free(component);
    }
};

bool namesClosed(std::string_view categories)
{
    // CATEGORIES holds a comma-separated list, and may be given more than once.
    while (!categories.empty()) {
        const std::size_t comma = std::min(categories.find(','), categories.size());
        std::string_view category = categories.substr(0, comma);
        categories.remove_prefix(std::min(comma + 1, categories.size()));
        while (!category.empty() && std::isspace(static_cast<unsigned char>(category.front())))
            category.remove_prefix(1);
        while (!category.empty() && std::isspace(static_cast<unsigned char>(category.back())))
            category.remove_suffix(1);
        // The size test must come first, as std::equal() reads as many characters of "closed" as
        // the category has. "Work, CLOSED" matches on its second item; "closed today" does not.
        if (category.size() == 6
            && std::equal(category.begin(), category.end(), "closed",
                [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return true;
    }
    return false;
}

// One VEVENT during reading. The component belongs to the calendar, and the name is held by
// reference, so an Event must not outlive the name given to read().
class Event {
public:
    Event(std::shared_ptr<icalcomponent> calendar, icalcomponent* event, int number, const std::string& name)
        : m_calendar(std::move(calendar))
        , m_event(event)
        , m_number(number)
        , m_name(name)
    {
    }

    [[noreturn]] void fail(const std::string& problem) const
    {
        const char* summary = icalcomponent_get_summary(m_event);
        throw IException(filled(translated("Marks", "%1, event %2 (%3): %4"),
            { m_name, std::to_string(m_number), quotedForMessage(summary ? summary : ""), problem }));
    }

    void read(DayMarks& into) const
    {
        // libical keeps what it could not read as X-LIC-ERROR properties.
        if (icalproperty* error = icalcomponent_get_first_property(m_event, ICAL_XLICERROR_PROPERTY)) {
            const char* text = icalproperty_get_xlicerror(error);
            fail(quotedForMessage(text ? text : "", 120));
        }
        // Skipped before the start is looked at, so a cancelled event needs no DTSTART; one with a
        // property libical could not read has already failed above.
        if (icalcomponent_get_status(m_event) == ICAL_STATUS_CANCELLED)
            return;
        const icaltimetype start = icalcomponent_get_dtstart(m_event);
        if (icaltime_is_null_time(start))
            fail(translated("Marks", "it has no start (DTSTART)."));
        const auto first = ICalendarTime::localDay(start);
        if (!first)
            fail(translated("Marks", "it starts outside 1000-01-01 to 9999-12-31."));
        // The length is worked out once and applies to the event's single days, its extra dates
        // and its repeats alike.
        const int days = daysLasting(start, *first);
        const char* summary = icalcomponent_get_summary(m_event);
        const DayMark mark { summary ? summary : "", isClosed() };

        icalproperty* rule = icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY);
        if (!rule) {
            markDays(into, *first, days, mark);
            return;
        }
        const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        // A rule without a frequency repeats nothing, so the event is marked once.
        if (recurrence.freq == ICAL_NO_RECURRENCE) {
            markDays(into, *first, days, mark);
            return;
        }
        std::vector<std::uint32_t> exceptions;
        // libical keeps one property position in each component, so the EXDATE and RDATE walks
        // must follow one another and not be nested. Exceptions are kept as local days, without
        // their time.
        for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_EXDATE_PROPERTY)) {
            if (const auto day = ICalendarTime::localDay(icalproperty_get_exdate(p)))
                exceptions.push_back(day->julianDayNumber());
        }
        for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype extra = icalproperty_get_rdate(p);
            // An RDATE holds either a time or a period, and the unused one is null; of a period
            // only the start is used.
            const icaltimetype at = icaltime_is_null_time(extra.time) ? extra.period.start : extra.time;
            if (const auto day = ICalendarTime::localDay(at))
                markDays(into, *day, days, mark);
        }
        into.addRepeats(
            std::make_unique<ICalendarRepeat>(m_calendar, recurrence, start, days, mark, std::move(exceptions)));
    }

private:
    // From the start's day to the end's: an all-day event's end is the day after its last,
    // a timed event's the instant it ends.
    int daysLasting(icaltimetype start, DateValue first) const
    {
        // libical works the end out from DURATION when there is no DTEND.
        icaltimetype end = icalcomponent_get_dtend(m_event);
        if (icaltime_is_null_time(end) || icaltime_compare(end, start) <= 0)
            return 1;
        // Taking off a second keeps an event that ends at midnight off the next day: 22:00 on the
        // 5th to 00:00 on the 6th ends at 23:59:59 on the 5th and lasts one day.
        if (!end.is_date)
            end = icaltime_add(end, icaldurationtype_from_int(-1));
        const auto last = ICalendarTime::localDay(end);
        // The end lies past the supported dates; markDays() stops at the last supported day in any
        // case.
        if (!last)
            return ICalendarMarks::longestEvent;
        // An all-day event from the 5th to the 8th covers 8 - 5 = 3 days, as its end is not
        // included. A timed one ending on the 8th includes that day, hence the 1.
        const long long span = static_cast<long long>(last->julianDayNumber()) - first.julianDayNumber()
            + (end.is_date ? 0 : 1);
        // Clamped while still wide, so that a very long span cannot overflow the int.
        return static_cast<int>(std::clamp<long long>(span, 1, ICalendarMarks::longestEvent));
    }

    bool isClosed() const
    {
        for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_CATEGORIES_PROPERTY); p;
             p = icalcomponent_get_next_property(m_event, ICAL_CATEGORIES_PROPERTY)) {
            if (const char* categories = icalproperty_get_categories(p); categories && namesClosed(categories))
                return true;
        }
        return false;
    }

    static void markDays(DayMarks& into, DateValue first, int days, const DayMark& mark)
    {
        DateValue day = first;
        for (int i = 0; i < days; ++i) {
            into.add(day, mark);
            // Checked after the mark is added and before the step, so 31 December 9999 gets its
            // mark and addDays() is not asked to go beyond it.
            if (day.julianDayNumber() == DateValue(12, 31, DateValue::maximumYear).julianDayNumber())
                return;
            day.addDays(1);
        }
    }

    std::shared_ptr<icalcomponent> m_calendar;
    icalcomponent* m_event;
    int m_number;
    const std::string& m_name;
};

} // namespace

void ICalendarMarks::read(std::string_view text, const std::string& name, DayMarks& into)
{
    // Keeps libical from aborting the program on bad input; errors are found through the checks
    // below instead.
    icalerror_set_errors_are_fatal(0);
    // A leading space would continue a line that is not there.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // A text of blanks alone gives npos, capped so that all of it is removed.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const std::string copy(text); // libical reads a C string
    const std::shared_ptr<icalcomponent> calendar(
        [&] {
            // Lives only inside this lambda, so standard error is back before any exception below
            // is reported.
            const QuietStandardError quiet;
            return icalparser_parse_string(copy.c_str());
        }(),
        ComponentFree());
    // Clears what the parse may have left in libical's error number, so that it is not taken for
    // an error of a later call.
    icalerror_clear_errno();
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        throw IException(filled(
            translated("Marks", "%1: it holds no iCalendar calendar (BEGIN:VCALENDAR to END:VCALENDAR)."), { name }));
    // Counts VEVENTs alone, from 1 and with cancelled ones included, so the number in a message
    // can be found in the text.
    int number = 0;
    // The position of this walk is kept in the calendar itself, so reading an event must not start
    // another walk over its components.
    for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
        Event(calendar, event, ++number, name).read(into);
}

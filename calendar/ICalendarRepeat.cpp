/*
 * Finds the days a recurring event marks within a span of dates and hands them to a visitor. When
 * the span ends within libical's years, it is walked as it stands; otherwise cycleYears gives the
 * period after which the rule repeats, and eachIn moves the span back by whole periods.
 * visitShifted walks the occurrences there and adds the years again before it tests exceptions or
 * calls the visitor. A call makes its own iterator and changes no member.
 */
#include "calendar/ICalendarRepeat.h"

#include "calendar/ICalendarTime.h"
#include "core/IException.h"

#include <algorithm>
#include <numeric>
#include <memory>

namespace {

struct IteratorFree {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};

} // namespace

ICalendarRepeat::ICalendarRepeat(std::shared_ptr<icalcomponent> calendar, icalrecurrencetype rule, icaltimetype start,
    int days, DayMark mark, std::vector<std::uint32_t> exceptions)
    : m_calendar(std::move(calendar))
    , m_rule(rule)
    , m_start(start)
    , m_days(days)
    , m_mark(std::move(mark))
    , m_exceptions(std::move(exceptions))
{
    // visitShifted looks days up by binary search, which needs them in order.
    std::sort(m_exceptions.begin(), m_exceptions.end());
}

int ICalendarRepeat::cycleYears() const
{
    // COUNT is tallied from the event's start, so days a cycle earlier cannot tell whether it has
    // run out.
    if (m_rule.count != 0)
        return 0;
    // How many of each unit 400 Gregorian years hold: 146,097 days, 20,871 weeks.
    constexpr long long days = 146097;
    long long units = 0;
    switch (m_rule.freq) {
    case ICAL_SECONDLY_RECURRENCE: units = days * 86400; break;
    case ICAL_MINUTELY_RECURRENCE: units = days * 1440; break;
    case ICAL_HOURLY_RECURRENCE: units = days * 24; break;
    case ICAL_DAILY_RECURRENCE: units = days; break;
    case ICAL_WEEKLY_RECURRENCE: units = days / 7; break;
    case ICAL_MONTHLY_RECURRENCE: units = 4800; break;
    case ICAL_YEARLY_RECURRENCE: units = 400; break;
    default: return 0;
    }
    const long long interval = std::max<long long>(m_rule.interval, 1);
    // The fewest 400-year cycles that hold a whole number of intervals. Every second week: 20,871
    // is odd, so the gcd is 1 and the rule repeats after 2 cycles, 800 years. Every third day: the
    // gcd is 3, so 1 cycle is enough.
    const long long cycles = interval / std::gcd(interval, units);
    return cycles > (DateValue::maximumYear / 400) ? 0 : static_cast<int>(cycles * 400);
}

void ICalendarRepeat::eachIn(DateValue first, DateValue last, const Visit& visit) const
{
    if (last.year() <= libraryLastYear) {
        visitShifted(first, last, 0, visit);
        return;
    }
    // With a cycle of 400, a span ending in 3000 is 418 years too late; that rounds up to 2
    // cycles, so 2200 is asked about.
    const int cycle = cycleYears();
    if (cycle == 0)
        return;
    // Whole cycles back, until the days asked about lie within libical's years.
    const int years = cycle * ((last.year() - libraryLastYear + cycle - 1) / cycle);
    const auto back = [years](DateValue day) {
        const int month = day.month(), dayOfMonth = day.day(); // 29 February stays a leap day
        return DateValue(month, dayOfMonth, day.year() - years);
    };
    if (first.year() - years < DateValue::minimumYear)
        return;
    visitShifted(back(first), back(last), years, visit);
}

void ICalendarRepeat::visitShifted(DateValue first, DateValue last, int years, const Visit& visit) const
{
    icalrecurrencetype rule = m_rule;
    const auto until = ICalendarTime::localDay(m_rule.until);
    if (years != 0)
        rule.until = icaltime_null_time(); // compared below on the days as shown
    const std::unique_ptr<icalrecur_iterator, IteratorFree> iterator(icalrecur_iterator_new(rule, m_start));
    if (!iterator)
        return;
    const auto startDay = ICalendarTime::localDay(m_start);
    if (!startDay)
        return;
    // An occurrence that began a few days before `first` may still last into it; a day more
    // covers a zone's shift from the event's clock to the local one.
    const long long lead = m_days + 1;
    if (first.julianDayNumber() <= startDay->julianDayNumber() + lead && years != 0)
        return; // the rule had not started a cycle earlier: nothing is known to repeat
    if (rule.count == 0 && first.julianDayNumber() > startDay->julianDayNumber() + lead) {
        // Only the date is replaced; the clock time and zone stay the event's. For a 3-day event
        // lead is 4, so a span from 20 June starts the iterator at 16 June.
        DateValue from = first;
        from.subtractDays(lead);
        icaltimetype at = m_start;
        at.year = from.year();
        at.month = from.month();
        at.day = from.day();
        icalrecur_iterator_set_start(iterator.get(), at);
    }
    for (int walked = 0; walked < walkLimit; ++walked) {
        icaltimetype occurrence = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(occurrence))
            return;
        // localDay converts by the zone; without one, a time not in UTC would be taken as written.
        occurrence.zone = m_start.zone;
        auto day = ICalendarTime::localDay(occurrence);
        if (!day) {
            if (occurrence.year > DateValue::maximumYear)
                return;
            continue;
        }
        if (day->julianDayNumber() > last.julianDayNumber())
            return;
        // UNTIL has to be tested on the day shown: with an end in 2700, a day found in 2200 lies
        // before it, but the 3000 it stands for does not.
        if (years != 0) {
            day = DateValue(day->month(), day->day(), day->year() + years);
            if (until && day->julianDayNumber() > until->julianDayNumber())
                return;
        }
        // An exception names the day an occurrence starts, and drops all the days of that
        // occurrence.
        if (std::binary_search(m_exceptions.begin(), m_exceptions.end(), day->julianDayNumber()))
            continue;
        const DateValue shownLast(last.month(), last.day(), last.year() + years);
        const DateValue shownFirst(first.month(), first.day(), first.year() + years);
        for (int i = 0; i < m_days; ++i) {
            const std::uint32_t marked = day->julianDayNumber() + static_cast<std::uint32_t>(i);
            if (marked > shownLast.julianDayNumber())
                break;
            if (marked >= shownFirst.julianDayNumber()) {
                DateValue shown = *day;
                shown.addDays(i);
                visit(shown, m_mark);
            }
        }
    }
}

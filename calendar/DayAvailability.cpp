/*
 * Decides whether a day can be chosen and finds the closest one that can. A day counts as
 * unavailable only inside the range, when it is disabled or a mark closes it; a day outside is not
 * unavailable, yet cannot be chosen either. The searches ask canChoose day by day and give up
 * after searchDays days.
 */
#include "calendar/DayAvailability.h"

#include <cstdlib>

bool DayAvailability::isUnavailable(DateValue day) const
{
    return m_range.contains(day) && (m_disabled.contains(day) || (m_marks && m_marks->isClosed(day)));
}

bool DayAvailability::canChoose(DateValue day) const { return m_range.contains(day) && !isUnavailable(day); }

std::optional<DateValue> DayAvailability::firstBetween(DateValue from, DateValue towards) const
{
    const long long distance = static_cast<long long>(towards.julianDayNumber()) - from.julianDayNumber();
    const int step = distance < 0 ? -1 : 1;
    DateValue day = from;
    for (long long i = 0; i <= std::min<long long>(std::llabs(distance), searchDays); ++i) {
        if (canChoose(day))
            return day;
        // No step follows the last look, so `day` does not go beyond `towards`.
        if (i < std::llabs(distance))
            day.addDays(step);
    }
    return std::nullopt;
}

DateValue DayAvailability::nearest(DateValue day) const
{
    const DateValue clamped = m_range.clamp(day);
    if (closesOnlyOutsideRange() || canChoose(clamped))
        return clamped;
    const long long first = m_range.first.julianDayNumber(), last = m_range.last.julianDayNumber();
    for (long long away = 1; away <= searchDays; ++away) {
        std::optional<DateValue> later, earlier;
        for (const long long offset : { away, -away }) {
            const long long at = clamped.julianDayNumber() + offset;
            // Tested by number before a date is built, so no candidate leaves the range.
            if (at < first || at > last)
                continue;
            DateValue candidate = clamped;
            candidate.addDays(offset);
            if (canChoose(candidate))
                (offset > 0 ? later : earlier) = candidate;
        }
        const auto sameMonth = [&](const std::optional<DateValue>& d) {
            return d && d->month() == clamped.month() && d->year() == clamped.year();
        };
        // At equal distance the later day wins, unless only the earlier one is in the same month:
        // from a closed 31 May, 30 May goes before 1 June.
        if (later && earlier)
            return sameMonth(earlier) && !sameMonth(later) ? *earlier : *later;
        if (later || earlier)
            return later ? *later : *earlier;
    }
    // Nothing in reach: the clamped day comes back although it cannot be chosen, which is why
    // nearestInMonth tests the result with canChoose.
    return clamped;
}

std::optional<DateValue> DayAvailability::nearestInMonth(DateValue day) const
{
    return nearestInMonth(day, DateValue(day.month(), 1, day.year()),
        DateValue(day.month(), DateValue::daysInMonth(day.month(), day.year()), day.year()));
}

std::optional<DateValue> DayAvailability::nearestInMonth(DateValue day, DateValue firstOfMonth, DateValue lastOfMonth) const
{
    const DateValue found = nearest(day);
    if (firstOfMonth.julianDayNumber() <= found.julianDayNumber() && found.julianDayNumber() <= lastOfMonth.julianDayNumber()
        && canChoose(found))
        return found;
    // The nearest lies in a neighbouring month: search this one alone, both ways.
    const auto back = firstBetween(day, firstOfMonth), on = firstBetween(day, lastOfMonth);
    // The strict comparison gives a tie to the later day.
    if (back && on)
        return day.julianDayNumber() - back->julianDayNumber() < on->julianDayNumber() - day.julianDayNumber() ? back : on;
    return back ? back : on;
}

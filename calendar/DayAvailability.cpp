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
        for (const long long offset : { away, -away }) {
            const long long at = clamped.julianDayNumber() + offset;
            if (at < first || at > last)
                continue;
            DateValue candidate = clamped;
            candidate.addDays(offset);
            if (canChoose(candidate))
                return candidate;
        }
    }
    return clamped;
}

/*
 * Tracks a pick through its presses in one of three modes. In range mode the first press sets both
 * ends to one day, follow() moves the second, and a later press fixes it and completes the pick.
 * band() puts the ends in date order for signOf(), bandLength() and result(). A multiple pick is
 * never marked complete; result() returns its set as it stands.
 */
#include "calendar/DaySelection.h"

#include <cstdint>

namespace {

DateValue fromJulian(std::uint32_t julianDay)
{
    DateValue day(1, 1, DateValue::minimumYear);
    // Both numbers are widened to signed before the subtraction, and addDays() changes `day` in
    // place.
    day.addDays(static_cast<long long>(julianDay) - static_cast<long long>(day.julianDayNumber()));
    return day;
}

} // namespace

DaySelection::DaySelection(Mode mode)
    : m_mode(mode)
{
}

DaySelection::Press DaySelection::press(DateValue day)
{
    switch (m_mode) {
    case Mode::single:
        m_single = day;
        m_complete = true;
        return Press::finished;
    case Mode::range:
        if (!m_first) {
            m_first = day;
            m_second = day;
            return Press::firstEnd;
        }
        // The second end moves even when the press is refused. With the first end on the 10th and
        // the 13th closed, pressing the 15th leaves it on the 12th and the pick incomplete.
        m_second = openTowards(day);
        if (*m_second != day)
            return Press::refused;
        m_complete = true;
        return Press::finished;
    case Mode::multiple: break;
    }
    // erase() returns how many it removed, so a press on a chosen day takes it out and does not
    // add it back.
    if (m_chosen.erase(day.julianDayNumber()) > 0)
        return Press::removed;
    m_chosen.insert(day.julianDayNumber());
    return Press::added;
}

void DaySelection::follow(DateValue day)
{
    if (m_mode == Mode::range && m_first && !m_complete)
        m_second = openTowards(day);
}

DateValue DaySelection::openTowards(DateValue day) const
{
    if (!m_isClosed || !m_first)
        return day;
    const long long distance = static_cast<long long>(day.julianDayNumber()) - m_first->julianDayNumber();
    const int step = distance < 0 ? -1 : 1;
    DateValue open = *m_first;
    // The first end is not tested itself, but `day` is. A distance of 0 skips the loop; an earlier
    // `day` gives a negative distance and steps of -1.
    for (long long walked = 0; walked != distance; walked += step) {
        DateValue next = open;
        next.addDays(step);
        if (m_isClosed(next))
            return open;
        open = next;
    }
    return day;
}

void DaySelection::anchorAt(DateValue day)
{
    if (m_mode == Mode::range && !m_first && !m_complete) {
        m_first = day;
        m_second = day;
    }
}

bool DaySelection::dropFirstEnd()
{
    if (m_mode != Mode::range || !m_first || m_complete)
        return false;
    // Both ends go together: press() takes the next day as a first end again, and band() gives
    // nothing.
    m_first.reset();
    m_second.reset();
    return true;
}

std::optional<std::pair<DateValue, DateValue>> DaySelection::band() const
{
    if (!m_first || !m_second)
        return std::nullopt;
    if (m_second->julianDayNumber() < m_first->julianDayNumber())
        return std::pair { *m_second, *m_first };
    return std::pair { *m_first, *m_second };
}

DaySelection::Sign DaySelection::signOf(DateValue day) const
{
    if (m_mode == Mode::multiple)
        return m_chosen.contains(day.julianDayNumber()) ? Sign::chosen : Sign::none;
    // A single pick sets neither end, so its day gets no sign here.
    const auto ends = band();
    if (!ends)
        return Sign::none;
    const std::uint32_t at = day.julianDayNumber();
    const std::uint32_t start = ends->first.julianDayNumber();
    const std::uint32_t end = ends->second.julianDayNumber();
    if (at == start && at == end)
        return Sign::startAndEnd;
    if (at == start)
        return Sign::start;
    if (at == end)
        return Sign::end;
    return at > start && at < end ? Sign::inBand : Sign::none;
}

int DaySelection::bandLength() const
{
    const auto ends = band();
    // The 10th to the 12th is a difference of 2, so 3 days.
    return ends ? static_cast<int>(ends->second.julianDayNumber() - ends->first.julianDayNumber()) + 1 : 0;
}

std::vector<DateValue> DaySelection::result() const
{
    switch (m_mode) {
    case Mode::single: return m_complete && m_single ? std::vector { *m_single } : std::vector<DateValue> {};
    case Mode::range:
        if (!m_complete)
            return {};
        // In range mode m_complete is set only after both ends are, so band() has a value here.
        return { band()->first, band()->second };
    case Mode::multiple: break;
    }
    std::vector<DateValue> days;
    for (const std::uint32_t julianDay : m_chosen)
        days.push_back(fromJulian(julianDay));
    return days;
}

/*
 * Gathers marks into one list for each day of a span. between() does the lookup for on(),
 * isClosed() and inMonth(): single marks come from a binary search, then each recurring rule adds
 * its own days. The search needs the order that finish() makes, so no query may come between the
 * last add() and finish().
 */
#include "calendar/DayMarks.h"

#include <algorithm>

namespace {

bool earlier(const std::pair<DateValue, DayMark>& a, const std::pair<DateValue, DayMark>& b)
{
    return a.first.julianDayNumber() < b.first.julianDayNumber();
}

} // namespace

void DayMarks::add(DateValue day, DayMark mark) { m_days.emplace_back(day, std::move(mark)); }

void DayMarks::addRepeats(std::unique_ptr<MarkRepeats> repeats) { m_repeats.push_back(std::move(repeats)); }

// A plain sort could shuffle the marks of one day, since earlier() compares days alone.
void DayMarks::finish() { std::stable_sort(m_days.begin(), m_days.end(), earlier); }

std::vector<std::vector<DayMark>> DayMarks::between(DateValue first, DateValue last) const
{
    const std::uint32_t start = first.julianDayNumber();
    // Both ends count, so 1 to 31 January gives 31 lists; `first` must not come after `last`.
    std::vector<std::vector<DayMark>> days(last.julianDayNumber() - start + 1);
    const auto from = std::lower_bound(m_days.begin(), m_days.end(), std::pair { first, DayMark {} }, earlier);
    for (auto it = from; it != m_days.end() && it->first.julianDayNumber() <= last.julianDayNumber(); ++it)
        days[it->first.julianDayNumber() - start].push_back(it->second);
    for (const auto& repeats : m_repeats)
        repeats->eachIn(first, last,
            [&](DateValue day, const DayMark& mark) { days[day.julianDayNumber() - start].push_back(mark); });
    return days;
}

// A span of one day has exactly one list, so front() exists even for a day without marks.
std::vector<DayMark> DayMarks::on(DateValue day) const { return std::move(between(day, day).front()); }

bool DayMarks::isClosed(DateValue day) const
{
    const std::vector<DayMark> marks = on(day);
    return std::any_of(marks.begin(), marks.end(), [](const DayMark& mark) { return mark.closed; });
}

std::vector<std::vector<DayMark>> DayMarks::inMonth(int month, int year) const
{
    return between(DateValue(month, 1, year), DateValue(month, DateValue::daysInMonth(month, year), year));
}

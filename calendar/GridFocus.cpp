#include "calendar/GridFocus.h"

#include "core/IException.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int monthsInYear = 12;
constexpr int daysInWeek = static_cast<int>(std::chrono::days(std::chrono::weeks(1)).count());

int monthIndex(DateValue day) { return day.year() * monthsInYear + day.month() - 1; }

// `focused`'s day number `months` months away, clamped to that month's length.
std::optional<DateValue> sameDayMonthsAway(DateValue focused, int months)
{
    const int index = monthIndex(focused) + months;
    const int year = index / monthsInYear, month = index % monthsInYear + 1;
    if (year < DateValue::minimumYear || year > DateValue::maximumYear)
        return std::nullopt;
    return DateValue(month, std::min(focused.day(), DateValue::daysInMonth(month, year)), year);
}

std::optional<DateValue> daysAway(DateValue focused, int days)
{
    try {
        return focused.addDays(days);
    } catch (const IException&) {
        return std::nullopt; // past the first or last supported day
    }
}

} // namespace

std::optional<GridFocus::Step> GridFocus::step(DateValue focused, Move move) const
{
    auto target = [&]() -> std::optional<DateValue> {
        switch (move) {
        case Move::previousDay: return daysAway(focused, -1);
        case Move::nextDay: return daysAway(focused, 1);
        case Move::previousWeek: return daysAway(focused, -daysInWeek);
        case Move::nextWeek: return daysAway(focused, daysInWeek);
        case Move::previousMonth: return sameDayMonthsAway(focused, -1);
        case Move::nextMonth: return sameDayMonthsAway(focused, 1);
        case Move::previousYear: return sameDayMonthsAway(focused, -monthsInYear);
        case Move::nextYear: return sameDayMonthsAway(focused, monthsInYear);
        case Move::firstDay: return DateValue(focused.month(), 1, focused.year());
        case Move::lastDay:
            return DateValue(focused.month(), DateValue::daysInMonth(focused.month(), focused.year()), focused.year());
        }
        return std::nullopt;
    }();
    if (!target || m_days.range().clamp(*target) == focused)
        return std::nullopt;
    *target = m_days.range().clamp(*target);
    if (!m_days.canChoose(*target)) {
        const bool back = move == Move::previousDay || move == Move::previousWeek || move == Move::previousMonth
            || move == Move::previousYear || move == Move::lastDay;
        const DateValue monthEnd = back
            ? DateValue(target->month(), 1, target->year())
            : DateValue(target->month(), DateValue::daysInMonth(target->month(), target->year()), target->year());
        const bool withinMonth = move == Move::firstDay || move == Move::lastDay;
        const DateValue farthest = withinMonth ? monthEnd : back ? m_days.range().first
                                                                 : m_days.range().last;
        const DateValue reached = *target;
        target = m_days.firstBetween(reached, farthest);
        if (!target)
            target = m_days.firstBetween(reached, focused);
        if (!target || *target == focused)
            return std::nullopt;
    }
    return Step { *target, arrowsBetween(focused, *target) };
}

bool GridFocus::leadsIntoRange(DateValue shownMonth, Arrow arrow) const
{
    const bool back = arrow == Arrow::previousMonth || arrow == Arrow::previousYear;
    const bool wholeYear = arrow == Arrow::previousYear || arrow == Arrow::nextYear;
    const int index = monthIndex(shownMonth) + (back ? -1 : 1) * (wholeYear ? monthsInYear : 1);
    const int year = index / monthsInYear, month = index % monthsInYear + 1;
    if (year < DateValue::minimumYear || year > DateValue::maximumYear)
        return false;
    return m_days.range().meetsMonth(month, year);
}

std::vector<GridFocus::Arrow> GridFocus::arrowsBetween(DateValue shownMonth, DateValue target)
{
    const int months = monthIndex(target) - monthIndex(shownMonth);
    const bool back = months < 0;
    std::vector<Arrow> arrows(static_cast<std::size_t>(std::abs(months) / monthsInYear),
        back ? Arrow::previousYear : Arrow::nextYear);
    arrows.insert(arrows.end(), static_cast<std::size_t>(std::abs(months) % monthsInYear),
        back ? Arrow::previousMonth : Arrow::nextMonth);
    return arrows;
}

/*
 * Works out which day a keyboard move reaches and which arrow presses bring its month into view.
 * step() gets a raw target from gregorianTarget(), or from systemTarget() for month, year, Home
 * and End moves when another calendar system is set. It then clamps the target to the range,
 * searches for a day that can be chosen, and lists the arrows. A move past the supported dates
 * becomes an empty result instead of an exception.
 */
#include "calendar/GridFocus.h"

#include "core/IException.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int monthsInYear = 12;
constexpr int daysInWeek = static_cast<int>(std::chrono::days(std::chrono::weeks(1)).count());

// Counts months from year 0 so that steps cross year ends by plain addition: January 2024 is
// 24288, and one less, 24287, divides back into 2023 with remainder 11, December.
int monthIndex(DateValue day) { return day.year() * monthsInYear + day.month() - 1; }

// `focused`'s day number `months` months away, clamped to that month's length.
std::optional<DateValue> sameDayMonthsAway(DateValue focused, int months)
{
    const int index = monthIndex(focused) + months;
    const int year = index / monthsInYear, month = index % monthsInYear + 1;
    if (year < DateValue::minimumYear || year > DateValue::maximumYear)
        return std::nullopt;
    // The day must be cut to the new month's length before the date is built: 31 January 2024 plus
    // one month gives 29 February.
    return DateValue(month, std::min(focused.day(), DateValue::daysInMonth(month, year)), year);
}

std::optional<DateValue> daysAway(DateValue focused, int days)
{
    try {
        // `focused` is a copy, so changing it in place leaves the caller's day alone.
        return focused.addDays(days);
    } catch (const IException&) {
        return std::nullopt; // past the first or last supported day
    }
}

} // namespace

std::optional<DateValue> GridFocus::systemTarget(DateValue focused, Move move) const
{
    const CalendarSystem::Month shown = m_system->monthOf(focused);
    const int day = m_system->dayNumberOf(focused);
    // The same day number `count` months or years away, clamped to that month's days.
    const auto away = [&](int count, bool years) -> std::optional<DateValue> {
        try {
            const CalendarSystem::Month month = years ? m_system->yearsOn(shown, count) : m_system->monthsOn(shown, count);
            // dayOf() can give nothing for a month that is only partly supported, so the number
            // counts down to the first one that has a date. Day 30 moving to a month of 29 days
            // starts at 29.
            for (int number = std::min(day, month.length); number >= 1; --number) {
                if (const auto target = CalendarSystem::dayOf(month, number))
                    return target;
            }
            return CalendarSystem::dayOf(month, month.length); // only its last days are supported
        } catch (const IException&) {
            return std::nullopt;
        }
    };
    switch (move) {
    case Move::previousMonth: return away(-1, false);
    case Move::nextMonth: return away(1, false);
    case Move::previousYear: return away(-1, true);
    case Move::nextYear: return away(1, true);
    // When the month's first day is not supported the focus stays put, which step() reports as no
    // move.
    case Move::firstDay: return CalendarSystem::dayOf(shown, 1).value_or(focused);
    case Move::lastDay: return CalendarSystem::dayOf(shown, shown.length).value_or(focused);
    // Moves by days and weeks do not reach this; step() sends them to gregorianTarget().
    default: return std::nullopt;
    }
}

std::vector<GridFocus::Arrow> GridFocus::systemArrowsBetween(DateValue shownMonth, DateValue target) const
{
    const CalendarSystem::Month from = m_system->monthOf(shownMonth);
    const CalendarSystem::Month to = m_system->monthOf(target);
    if (from == to)
        return {};
    const bool back = to.firstJulianDay < from.firstJulianDay;
    // A whole year where the year arrow lands on the target's month, month by month otherwise.
    try {
        // The year step may throw near the ends of the supported dates although the target itself
        // is supported; the empty catch then leaves the work to the month loop. Only one year step
        // is tried, so a target two years on is reached by month arrows alone.
        if (m_system->yearsOn(from, back ? -1 : 1) == to)
            return { back ? Arrow::previousYear : Arrow::nextYear };
    } catch (const IException&) {
    }
    std::vector<Arrow> arrows;
    // The loop ends only on meeting the target's month, so `back` must point towards it.
    for (CalendarSystem::Month month = from; !(month == to); month = m_system->monthsOn(month, back ? -1 : 1))
        arrows.push_back(back ? Arrow::previousMonth : Arrow::nextMonth);
    return arrows;
}

std::optional<DateValue> GridFocus::gregorianTarget(DateValue focused, Move move) const
{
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
}

DateValue GridFocus::monthFirst(DateValue day) const
{
    if (!m_system)
        return DateValue(day.month(), 1, day.year());
    // Falls back to `day` itself when the month begins before the supported dates.
    return CalendarSystem::dayOf(m_system->monthOf(day), 1).value_or(day);
}

DateValue GridFocus::monthLast(DateValue day) const
{
    if (!m_system)
        return DateValue(day.month(), DateValue::daysInMonth(day.month(), day.year()), day.year());
    const CalendarSystem::Month month = m_system->monthOf(day);
    return CalendarSystem::dayOf(month, month.length).value_or(day);
}

std::optional<GridFocus::Step> GridFocus::step(DateValue focused, Move move) const
{
    // A day or a week is the same length in every calendar system, so these moves need no system.
    const bool byDays = move == Move::previousDay || move == Move::nextDay || move == Move::previousWeek
        || move == Move::nextWeek;
    std::optional<DateValue> target = m_system && !byDays ? systemTarget(focused, move) : gregorianTarget(focused, move);
    // With a range ending on the 20th, a week on from the 15th aims at the 22nd and stops at the
    // 20th; from the 20th it clamps to the focused day and there is no move.
    if (!target || m_days.range().clamp(*target) == focused)
        return std::nullopt;
    *target = m_days.range().clamp(*target);
    if (!m_days.canChoose(*target)) {
        // End counts as backwards because its search starts at the month's last day and goes
        // towards the first; Home runs the other way.
        const bool back = move == Move::previousDay || move == Move::previousWeek || move == Move::previousMonth
            || move == Move::previousYear || move == Move::lastDay;
        const DateValue monthEnd = back ? monthFirst(*target) : monthLast(*target);
        const bool withinMonth = move == Move::firstDay || move == Move::lastDay;
        // Home and End may not leave the month, while other moves may search up to the range's
        // end.
        const DateValue farthest = withinMonth ? monthEnd : back ? m_days.range().first
                                                                 : m_days.range().last;
        // Kept apart because a failed first search empties `target`, and the second must start
        // from the same day.
        const DateValue reached = *target;
        target = m_days.firstBetween(reached, farthest);
        // Turns back towards the focused day. If a week on from the 10th lands on the 17th and
        // nothing from there on is open, the 16th is tried next, then the 15th; meeting only the
        // 10th means no move.
        if (!target)
            target = m_days.firstBetween(reached, focused);
        if (!target || *target == focused)
            return std::nullopt;
    }
    // The arrows are worked out from the final day, since the search may have crossed into another
    // month.
    return Step { *target, m_system ? systemArrowsBetween(focused, *target) : arrowsBetween(focused, *target) };
}

bool GridFocus::leadsIntoRange(DateValue shownMonth, Arrow arrow) const
{
    const bool back = arrow == Arrow::previousMonth || arrow == Arrow::previousYear;
    const bool wholeYear = arrow == Arrow::previousYear || arrow == Arrow::nextYear;
    if (m_system) {
        try {
            const CalendarSystem::Month shown = m_system->monthOf(shownMonth);
            const CalendarSystem::Month month
                = wholeYear ? m_system->yearsOn(shown, back ? -1 : 1) : m_system->monthsOn(shown, back ? -1 : 1);
            // Two spans overlap when neither ends before the other begins, so one shared day is
            // enough.
            return month.lastJulianDay() >= m_days.range().first.julianDayNumber()
                && month.firstJulianDay <= m_days.range().last.julianDayNumber();
        } catch (const IException&) {
            return false; // no supported day there
        }
    }
    const int index = monthIndex(shownMonth) + (back ? -1 : 1) * (wholeYear ? monthsInYear : 1);
    const int year = index / monthsInYear, month = index % monthsInYear + 1;
    // Checked before meetsMonth() is asked: the next month after December 9999 would be in year
    // 10000.
    if (year < DateValue::minimumYear || year > DateValue::maximumYear)
        return false;
    return m_days.range().meetsMonth(month, year);
}

std::vector<GridFocus::Arrow> GridFocus::arrowsBetween(DateValue shownMonth, DateValue target)
{
    const int months = monthIndex(target) - monthIndex(shownMonth);
    const bool back = months < 0;
    // November 2023 to January 2025 is 14 months: one year arrow, then two month arrows. The same
    // month gives an empty list.
    std::vector<Arrow> arrows(static_cast<std::size_t>(std::abs(months) / monthsInYear),
        back ? Arrow::previousYear : Arrow::nextYear);
    arrows.insert(arrows.end(), static_cast<std::size_t>(std::abs(months) % monthsInYear),
        back ? Arrow::previousMonth : Arrow::nextMonth);
    return arrows;
}

/*
 * Follows one pick of a range or a set through its inputs and compares the window with an account
 * of its own. expect() runs before each input and notes what a key may do; check() runs after it
 * with the days pressed, brings the account up to date and works out whether the pick should have
 * ended, and with which days. If it should not have, the window must still be open unless Escape
 * cancelled the pick, and checkSigns() then compares the signs on the grid with the account.
 */
#include "support/DaysShownRule.h"

#include "calendar/CalCtrl.h"
#include "core/DateFormats.h"
#include "picker/Calendar.h"
#include "picker/DateEntry.h"
#include "picker/DoneButton.h"
#include "picker/GridKeyboard.h"
#include "picker/PickSelection.h"
#include "picker/YearChooser.h"
#include "platform/PushButton.h"
#include "support/CalendarDriver.h"

#include <algorithm>

namespace {

std::string said(const std::vector<DateValue>& days)
{
    std::string text = "[";
    // A size of 1 is the opening bracket alone, so no space goes before the first day.
    for (const DateValue day : days)
        text += (text.size() > 1 ? " " : "") + day.formatted(DateFormats::isoDate);
    return text + "]";
}

bool isEnd(PushButton::Sign sign)
{
    return sign == PushButton::Sign::start || sign == PushButton::Sign::end || sign == PushButton::Sign::startAndEnd;
}

} // namespace

DaysShownRule::DaysShownRule(Calendar& calendar, DaySelection::Mode mode, DayAvailability days)
    : m_mode(mode)
    , m_days(std::move(days))
{
    m_watch.onEvent = [this, &calendar](const INotificationEvent& event) {
        // Nothing clears m_ended again, so an object serves a single pick: after the end, a
        // further check() that expects none reports it.
        if (event.notificationId() == Calendar::CalDaysChosen)
            m_ended = calendar.chosenDays();
    };
    m_watch.startWatchingFor(calendar, Calendar::CalDaysChosen);
}

void DaysShownRule::expect(const CalendarDriver& driver, const CalendarInput& input)
{
    // Only the forecast for this input is reset; m_first and m_set are the running account and
    // stay.
    m_anchor.reset();
    m_escapes = m_done = false;
    m_input = input.describe();
    const Calendar& calendar = driver.calendar();
    // An open entry, year's field or list takes the keys first.
    const bool keysToWindow
        = !driver.openPopup() && !calendar.typedDate().isOpen() && !calendar.yearChooser().isOpen();
    if (input.kind != CalendarInput::Kind::key || !keysToWindow)
        return;
    // Shift is not part of `plain`, because Shift with a move is what starts a range; Escape has
    // to rule it out separately.
    const bool plain = !(input.modifiers & (Qt::ControlModifier | Qt::AltModifier));
    if (input.key == Qt::Key_Escape && plain && !(input.modifiers & Qt::ShiftModifier))
        m_escapes = true;
    const bool arrow = input.key == Qt::Key_Left || input.key == Qt::Key_Right || input.key == Qt::Key_Up
        || input.key == Qt::Key_Down;
    // The arrows count only with the keyboard in the grid, Home and End wherever it is. The date
    // is taken now because the key itself will move the keyboard off it.
    if (m_mode == DaySelection::Mode::range && (input.modifiers & Qt::ShiftModifier) && plain
        && ((arrow && calendar.keyboard().isInGrid()) || input.key == Qt::Key_Home || input.key == Qt::Key_End))
        m_anchor = calendar.keyboard().focusDate();
    if (m_mode == DaySelection::Mode::multiple) {
        // In this mode the calendar must have a pick selection with a Done button, as both are
        // dereferenced unchecked.
        const PushButton& done = calendar.pickSelection()->doneButton()->button();
        const bool enter = input.key == Qt::Key_Return || input.key == Qt::Key_Enter;
        // Ctrl+Enter counts wherever the keyboard is; Enter or Space without Ctrl or Alt only when
        // Done has it.
        m_done = (enter && (input.modifiers & Qt::ControlModifier) && !(input.modifiers & Qt::AltModifier))
            || (done.hasFocus() && (enter || input.key == Qt::Key_Space) && plain);
    }
}

std::vector<DateValue> DaysShownRule::expectedSet() const
{
    std::vector<DateValue> days;
    for (const std::uint32_t julianDay : m_set) {
        // A day is rebuilt from its number by stepping on from 1 January of the earliest year: a
        // number 3 higher gives 4 January. The set keeps its numbers ascending, so the days come
        // out in date order.
        DateValue day(1, 1, DateValue::minimumYear);
        day.addDays(static_cast<long long>(julianDay) - static_cast<long long>(day.julianDayNumber()));
        days.push_back(day);
    }
    return days;
}

std::optional<std::string> DaysShownRule::check(
    const CalendarDriver& driver, const std::vector<std::optional<DateValue>>& pressed)
{
    std::optional<std::vector<DateValue>> expectedEnd;
    // The order matters: presses come first, then the Shift anchor, which only fills a missing
    // first end, then Escape, which may drop that end, and last Done, which reads the set as the
    // presses left it.
    bool cancels = false;
    for (const std::optional<DateValue>& day : pressed) {
        if (!day)
            continue;
        if (m_mode == DaySelection::Mode::multiple) {
            // erase() returns 0 for a day not in the set, which is then added, so presses on the
            // 5th, 7th and 5th leave only the 7th.
            if (!m_set.erase(day->julianDayNumber()))
                m_set.insert(day->julianDayNumber());
        } else if (!m_first) {
            m_first = day;
        } else if (!closedBetween(*m_first, *day)) {
            // Pressing the 20th and then the 12th ends with the 12th and 20th; the same day twice
            // ends with that day as both ends. When a closed day lies between, m_first stays and
            // the pick goes on.
            const bool backwards = day->julianDayNumber() < m_first->julianDayNumber();
            expectedEnd = backwards ? std::vector { *day, *m_first } : std::vector { *m_first, *day };
        }
    }
    if (m_anchor && !m_first)
        m_first = m_anchor;
    if (m_escapes) {
        if (m_mode == DaySelection::Mode::range && m_first)
            m_first.reset();
        else
            cancels = true;
    }
    // With an empty set no end is expected, so one that comes anyway is reported below.
    if (m_done && !m_set.empty())
        expectedEnd = expectedSet();

    const std::vector<DateValue> ended = m_ended.value_or(std::vector<DateValue> {});
    if (expectedEnd) {
        if (!m_ended)
            return "the pick should have ended with " + said(*expectedEnd) + " but did not";
        if (ended != *expectedEnd)
            return "the pick ended with " + said(ended) + ", not " + said(*expectedEnd) + " shown as chosen";
        if (driver.isOpen())
            return "the pick ended but the window stayed open";
        return std::nullopt;
    }
    if (m_ended)
        return "the pick ended with " + said(ended) + " after " + m_input + ", which ends nothing";
    if (!driver.isOpen())
        return cancels ? std::nullopt : std::optional<std::string>("the window closed after " + m_input);
    return checkSigns(driver);
}

bool DaysShownRule::closedBetween(DateValue from, DateValue to) const
{
    // The dates are copies, so swapping them leaves the caller's alone. It also keeps the unsigned
    // subtraction below from wrapping.
    if (to.julianDayNumber() < from.julianDayNumber())
        std::swap(from, to);
    // Never a day past `to`: it may be the last day there is.
    while (to.julianDayNumber() - from.julianDayNumber() > 1) {
        // The ends themselves are not tested: from the 10th to the 13th, only the 11th and 12th
        // are.
        from.addDays(1);
        if (m_days.isUnavailable(from))
            return true;
    }
    return false;
}

std::optional<std::string> DaysShownRule::checkSigns(const CalendarDriver& driver) const
{
    const Calendar& calendar = driver.calendar();
    const MonthGrid grid = calendar.calCtrl().grid();
    const CalCtrl& controller = calendar.calCtrl();
    const DateValue first = controller.date();
    // A press leaves the controller on the day it took; the month's steps count from the first.
    if (first != controller.shownDay(1).value_or(first))
        return "the controller stands on " + first.formatted(DateFormats::isoDate) + ", not on the first of its month";
    // Days of the month count from 1, so 0 in runStart means that no run has begun.
    int runStart = 0, runEnd = 0, runs = 0;
    for (int day = 1; day <= grid.length(); ++day) {
        const std::optional<DateValue> shown = controller.shownDay(day);
        if (!shown)
            continue;
        const DateValue date = *shown;
        const PushButton::Sign sign = calendar.controls().buttonForCell(grid.cellOf(day)).sign();
        const std::string where = date.formatted(DateFormats::isoDate);
        if (m_mode == DaySelection::Mode::multiple) {
            const bool chosen = m_set.contains(date.julianDayNumber());
            // Any sign but `chosen` counts as not chosen here, so a day of the set carrying
            // another sign fails.
            if (chosen != (sign == PushButton::Sign::chosen))
                return where + (chosen ? " is chosen but not shown so" : " is shown chosen but is not");
            continue;
        }
        if (!m_first && sign != PushButton::Sign::none)
            return where + " carries a sign with no end chosen";
        // A first end in another month is never met in this loop, so the band can be shown here
        // without it.
        if (m_first && date == *m_first && !isEnd(sign))
            return "the first end " + where + " is not shown as an end";
        if (sign != PushButton::Sign::none && m_days.isUnavailable(date))
            return where + " cannot be chosen but is shown in the band";
        if (sign != PushButton::Sign::none) {
            // A signed day that does not follow the last one starts a new run: signs on 3, 4, 5
            // and 8 make two, and the band is broken. The test of runStart is for a band from day
            // 1, which equals runEnd + 1 at the outset and would otherwise go uncounted.
            if (day != runEnd + 1 || !runStart) {
                runStart = day;
                ++runs;
            }
            runEnd = day;
        }
    }
    if (runs > 1)
        return "the band is broken in " + first.formatted(DateFormats::isoMonth);
    return std::nullopt;
}

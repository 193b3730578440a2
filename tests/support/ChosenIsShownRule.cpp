/*
 * Checks one calendar input at a time against what the window showed before it. expect() must run
 * before the input is sent: it forgets the last input's choices and works out which cell, if any,
 * is pressed and what that may choose. While the input is handled, the notification handler set up
 * in the constructor collects the days and times chosen. check() then compares the two and, if the
 * window is still open, goes on to its labels, year's field and keyboard focus. The day a time
 * will be taken with carries over from one input to the next.
 */
#include "support/ChosenIsShownRule.h"

#include "calendar/CalCtrl.h"
#include "core/DateFormats.h"
#include "picker/Calendar.h"
#include "picker/DoneButton.h"
#include "picker/TimeRow.h"
#include "picker/YearChooser.h"
#include "platform/NumberField.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "support/CalendarDriver.h"

namespace {

// Full years: the calendar runs from the year 1000 to 9999.
std::string said(const std::optional<DateValue>& date)
{
    return date ? date->formatted(DateFormats::isoDate) : std::string("nothing");
}

} // namespace

ChosenIsShownRule::ChosenIsShownRule(Calendar& calendar, DayAvailability days, bool choiceCloses)
    : m_days(std::move(days))
    , m_choiceCloses(choiceCloses)
{
    // The handler keeps `this` and a reference to the calendar, so both must stay where they are
    // for as long as notifications can arrive. An empty chosenDate() is recorded too, and counts
    // as a choice.
    m_watch.onEvent = [this, &calendar](const INotificationEvent& event) {
        if (event.notificationId() == Calendar::CalDateSelected)
            m_choices.push_back(calendar.chosenDate());
        else if (event.notificationId() == Calendar::CalTimeChosen && calendar.chosenTime())
            m_timeChoices.push_back(calendar.chosenTime()->day());
    };
    m_watch.startWatchingFor(calendar, Calendar::CalDateSelected);
    // Whether there is a time row is read once, here, so the calendar must have it before the rule
    // is made. Its day stands as the day chosen until a press replaces it.
    if (const TimeRow* row = calendar.timeRow()) {
        m_withTime = true;
        m_timeDay = row->day();
        m_watch.startWatchingFor(calendar, Calendar::CalTimeChosen);
    }
}

void ChosenIsShownRule::expect(const CalendarDriver& driver, const CalendarInput& input)
{
    // m_timeDay is left out of this reset: a confirmation may come many inputs after the press
    // that chose its day.
    m_choices.clear();
    m_timeChoices.clear();
    m_outcome = Outcome::nothing;
    m_shown.reset();
    m_pressedCell = 0;
    const Calendar& calendar = driver.calendar();
    const bool popup = driver.openPopup() != nullptr;
    // Ctrl+Enter is the window's, wherever the keyboard is: it presses no day.
    const bool control = input.modifiers & Qt::ControlModifier;
    // Done is a button: Enter or Space on it press it, and so does a space typed while it has the keyboard.
    const bool onDone = m_withTime && calendar.timeRow()->doneButton().hasFocus();
    const bool spaceTyped = input.kind == CalendarInput::Kind::typed && input.text.find(' ') != std::string::npos;
    // m_withTime is tested first because timeRow() may be null without it. An open popup rules out
    // every confirmation, a click on Done included.
    m_confirming = m_withTime && !popup
        && ((input.pressesKey(Qt::Key_Return) && (control || onDone || calendar.timeRow()->field().hasFocus()))
            || (onDone && (input.pressesKey(Qt::Key_Space) || spaceTyped)) || input.kind == CalendarInput::Kind::clickDone);
    // A cell is pressed by a click or by a key. With a time, Ctrl+Enter presses no day but
    // Ctrl+Space still does; without one, Ctrl with either key presses a day only when a choice
    // closes the window.
    if (input.kind == CalendarInput::Kind::clickCell) {
        // Returning here leaves m_pressedCell at 0 and the outcome at nothing, so a day chosen by
        // this click is reported by check().
        if (popup && driver.popupCovers(calendar.controls().buttonForCell(input.number)))
            return; // the click is the list's
        m_pressedCell = input.number;
    } else if ((m_withTime ? (input.pressesKey(Qt::Key_Return) && !control) || input.pressesKey(Qt::Key_Space)
                           : (input.pressesKey(Qt::Key_Return) || input.pressesKey(Qt::Key_Space))
                           && (m_choiceCloses || !control))
        && !popup) {
        // A range's, a set's or a time's day leaves Ctrl+Enter to the window.
        // An open list takes the keys; otherwise they press the day with the keyboard, if any.
        m_pressedCell = driver.focusedCell();
    }
    // Zero stands for no cell, both here and in what focusedCell() returns.
    if (!m_pressedCell)
        return;
    // Read before the input goes out, since afterwards the window may be closed or the cell may
    // show another date.
    m_shown = driver.shownDate(m_pressedCell);
    // For a day that cannot be chosen the outcome stays nothing but the cell and its date are
    // kept, so that check() can name them.
    if (m_shown && m_days.canChoose(*m_shown) && calendar.controls().buttonForCell(m_pressedCell).isEnabled())
        m_outcome = popup ? Outcome::exactlyOrNothing : Outcome::exactly;
}

std::optional<std::string> ChosenIsShownRule::check(const CalendarDriver& driver)
{
    // Days and times are counted together: one day and one time from the same input make 2, and
    // fail.
    if (m_choices.size() + m_timeChoices.size() > 1)
        return "one input made " + std::to_string(m_choices.size() + m_timeChoices.size()) + " choices";
    // m_confirming permits a time here; without it, a time taken is a break whatever its day.
    // Taking one must close the window, so this branch returns without looking at the labels.
    if (m_timeChoices.size() == 1) {
        if (!m_confirming)
            return "took a time with " + said(m_timeChoices.front()) + " though nothing confirmed it";
        if (m_timeChoices.front() != m_timeDay)
            return "took a time with " + said(m_timeChoices.front()) + ", though the day chosen was " + said(m_timeDay);
        if (driver.isOpen())
            return "took a time and stayed open";
        return std::nullopt;
    }
    const std::string pressed = m_pressedCell ? "the cell of " + said(m_shown) : std::string();
    if (m_choices.size() == 1) {
        const std::optional<DateValue>& chosen = m_choices.front();
        // Asked of the chosen date itself, whatever the cell showed, so this break is named ahead
        // of a mismatch with the cell.
        if (chosen && !m_days.canChoose(*chosen))
            return "chose " + said(chosen) + ", a day that cannot be chosen";
        if (m_outcome == Outcome::nothing) {
            if (!m_pressedCell)
                return "chose " + said(chosen) + " though no day was pressed";
            return "chose " + said(chosen) + " from cell " + std::to_string(m_pressedCell)
                + ", which held no day to choose (it showed " + said(m_shown) + ")";
        }
        // An outcome other than nothing means m_shown holds a date, so an empty choice differs
        // from it and is reported here. Past this line `chosen` has a value and can be
        // dereferenced.
        if (chosen != m_shown)
            return "chose " + said(chosen) + " from " + pressed;
        if (m_withTime && !driver.isOpen())
            return "chose " + said(chosen) + " and closed before a time was confirmed";
        // A later confirmation is held to this day.
        if (m_withTime)
            m_timeDay = *chosen;
        else if (driver.isOpen() && m_choiceCloses)
            return "chose " + said(chosen) + " and stayed open";
    } else if (m_outcome == Outcome::exactly) {
        // Only Outcome::exactly demands a choice; with exactlyOrNothing, no choice passes as well.
        return "pressing " + pressed + " chose nothing";
    }
    return driver.isOpen() ? checkWindow(driver) : std::nullopt;
}

std::optional<std::string> ChosenIsShownRule::checkWindow(const CalendarDriver& driver) const
{
    const Calendar& calendar = driver.calendar();
    const DateValue laidOut = calendar.calCtrl().date();
    // With a calendar system the month compared carries its own year, which is why the separate
    // check of the year below is for the Gregorian calendar alone.
    if (const CalendarSystem* system = calendar.calCtrl().calendarSystem()) {
        if (driver.shownSystemMonth() != system->monthOf(laidOut))
            return "the labels read \"" + calendar.controls().monthLabel().text() + "\" and \""
                + calendar.controls().yearLabel().text() + "\" over the days of " + said(laidOut);
    } else if (driver.shownMonth() != laidOut.month())
        return "the month's name reads \"" + calendar.controls().monthLabel().text() + "\" over the days of " + said(laidOut);
    if (!calendar.calCtrl().calendarSystem() && driver.shownYear() != laidOut.year())
        return "the year reads \"" + calendar.controls().yearLabel().text() + "\" under the days of " + said(laidOut);
    // The two must always differ, so one comparison catches both breaks: label and field showing
    // together, or neither.
    if (calendar.controls().yearLabel().isVisible() == calendar.yearChooser().isOpen())
        return calendar.yearChooser().isOpen() ? "the year's label shows over the open year's field"
                                               : "the year's label is hidden with no year's field open";
    // An open year's field never holds a whole year of the range that is not shown.
    if (const NumberField* field = calendar.yearChooser().field(); calendar.yearChooser().isOpen() && field) {
        const std::string typed = field->text();
        // Half-typed text such as "202" is let through. Exactly four digits also means std::stoi
        // below gets a number it can parse, 9999 at most.
        const bool whole = typed.size() == 4 && typed.find_first_not_of("0123456789") == std::string::npos;
        // In another system, its years.
        const CalendarSystem* system = calendar.calCtrl().calendarSystem();
        const int firstYear = system ? system->monthOf(m_days.range().first).year : m_days.range().first.year();
        const int lastYear = system ? system->monthOf(m_days.range().last).year : m_days.range().last.year();
        const int shownYear = system ? system->monthOf(laidOut).year : laidOut.year();
        // With a range from 1990 to 2030 and 2024 laid out, "2025" is a break, while "2050" passes
        // because it lies outside the range.
        if (whole && firstYear <= std::stoi(typed) && std::stoi(typed) <= lastYear && std::stoi(typed) != shownYear)
            return "the year's field holds " + typed + " over the days of " + said(laidOut);
    }
    // Nothing is checked when no cell has the keyboard. The blank cell comes first, as the later
    // checks need its date.
    if (const int cell = driver.focusedCell()) {
        const std::optional<DateValue> day = driver.shownDate(cell);
        if (!day)
            return "the keyboard is on blank cell " + std::to_string(cell) + " (\"" + calendar.controls().buttonForCell(cell).text()
                + "\")";
        if (!calendar.controls().buttonForCell(cell).isEnabled())
            return "the keyboard is on disabled " + said(day);
        if (!m_days.range().contains(*day))
            return "the keyboard is on " + said(day) + ", outside the range";
        if (!m_days.canChoose(*day))
            return "the keyboard is on " + said(day) + ", which cannot be chosen";
    }
    return std::nullopt;
}

#include "support/ChosenIsShownRule.h"

#include "calendar/CalCtrl.h"
#include "core/DateFormats.h"
#include "picker/Calendar.h"
#include "picker/YearChooser.h"
#include "platform/NumberField.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "support/CalendarDriver.h"

namespace {

// Full years: the calendar runs from the year 1000 to 9999.
std::string said(const std::optional<DateValue>& date)
{
    return date ? date->formatted(DateFormats::isoDate) : std::string("nothing");
}

} // namespace

ChosenIsShownRule::ChosenIsShownRule(Calendar& calendar, DateRange range)
    : m_range(range)
{
    m_watch.onEvent = [this, &calendar](const INotificationEvent& event) {
        if (event.notificationId() == Calendar::CalDateSelected)
            m_choices.push_back(calendar.chosenDate());
    };
    m_watch.startWatchingFor(calendar, Calendar::CalDateSelected);
}

void ChosenIsShownRule::expect(const CalendarDriver& driver, const CalendarInput& input)
{
    m_choices.clear();
    m_outcome = Outcome::nothing;
    m_shown.reset();
    m_pressedCell = 0;
    const Calendar& calendar = driver.calendar();
    const bool popup = driver.openPopup() != nullptr;
    if (input.kind == CalendarInput::Kind::clickCell) {
        if (popup && driver.popupCovers(calendar.controls().buttonForCell(input.number)))
            return; // the click is the list's
        m_pressedCell = input.number;
    } else if ((input.pressesKey(Qt::Key_Return) || input.pressesKey(Qt::Key_Space)) && !popup) {
        // An open list takes the keys; otherwise they press the day with the keyboard, if any.
        m_pressedCell = driver.focusedCell();
    }
    if (!m_pressedCell)
        return;
    m_shown = driver.shownDate(m_pressedCell);
    if (m_shown && m_range.contains(*m_shown) && calendar.controls().buttonForCell(m_pressedCell).isEnabled())
        m_outcome = popup ? Outcome::exactlyOrNothing : Outcome::exactly;
}

std::optional<std::string> ChosenIsShownRule::check(const CalendarDriver& driver)
{
    if (m_choices.size() > 1)
        return "one input made " + std::to_string(m_choices.size()) + " choices";
    const std::string pressed = m_pressedCell ? "the cell of " + said(m_shown) : std::string();
    if (m_choices.size() == 1) {
        const std::optional<DateValue>& chosen = m_choices.front();
        if (m_outcome == Outcome::nothing) {
            if (!m_pressedCell)
                return "chose " + said(chosen) + " though no day was pressed";
            return "chose " + said(chosen) + " from cell " + std::to_string(m_pressedCell)
                + ", which held no day to choose (it showed " + said(m_shown) + ")";
        }
        if (chosen != m_shown)
            return "chose " + said(chosen) + " from " + pressed;
        if (driver.isOpen())
            return "chose " + said(chosen) + " and stayed open";
    } else if (m_outcome == Outcome::exactly) {
        return "pressing " + pressed + " chose nothing";
    }
    return driver.isOpen() ? checkWindow(driver) : std::nullopt;
}

std::optional<std::string> ChosenIsShownRule::checkWindow(const CalendarDriver& driver) const
{
    const Calendar& calendar = driver.calendar();
    const DateValue laidOut = calendar.calCtrl().date();
    if (const CalendarSystem* system = calendar.calCtrl().calendarSystem()) {
        if (driver.shownSystemMonth() != system->monthOf(laidOut))
            return "the labels read \"" + calendar.controls().monthLabel().text() + "\" and \""
                + calendar.controls().yearLabel().text() + "\" over the days of " + said(laidOut);
    } else if (driver.shownMonth() != laidOut.month())
        return "the month's name reads \"" + calendar.controls().monthLabel().text() + "\" over the days of " + said(laidOut);
    if (!calendar.calCtrl().calendarSystem() && driver.shownYear() != laidOut.year())
        return "the year reads \"" + calendar.controls().yearLabel().text() + "\" under the days of " + said(laidOut);
    if (calendar.controls().yearLabel().isVisible() == calendar.yearChooser().isOpen())
        return calendar.yearChooser().isOpen() ? "the year's label shows over the open year's field"
                                               : "the year's label is hidden with no year's field open";
    // An open year's field never holds a whole year of the range that is not shown.
    if (const NumberField* field = calendar.yearChooser().field(); calendar.yearChooser().isOpen() && field) {
        const std::string typed = field->text();
        const bool whole = typed.size() == 4 && typed.find_first_not_of("0123456789") == std::string::npos;
        // In another system, its years.
        const CalendarSystem* system = calendar.calCtrl().calendarSystem();
        const int firstYear = system ? system->monthOf(m_range.first).year : m_range.first.year();
        const int lastYear = system ? system->monthOf(m_range.last).year : m_range.last.year();
        const int shownYear = system ? system->monthOf(laidOut).year : laidOut.year();
        if (whole && firstYear <= std::stoi(typed) && std::stoi(typed) <= lastYear && std::stoi(typed) != shownYear)
            return "the year's field holds " + typed + " over the days of " + said(laidOut);
    }
    if (const int cell = driver.focusedCell()) {
        const std::optional<DateValue> day = driver.shownDate(cell);
        if (!day)
            return "the keyboard is on blank cell " + std::to_string(cell) + " (\"" + calendar.controls().buttonForCell(cell).text()
                + "\")";
        if (!calendar.controls().buttonForCell(cell).isEnabled())
            return "the keyboard is on disabled " + said(day);
        if (!m_range.contains(*day))
            return "the keyboard is on " + said(day) + ", outside the range";
    }
    return std::nullopt;
}

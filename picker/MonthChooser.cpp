/*
 * Lets the month be changed from a list that hangs on the month label. A click on the label or
 * Alt+M leads to open(), which sets the enabled months afresh for the year shown; the list's own
 * notification then leads to take(), which turns the choice into a date and hands it to the grid's
 * keyboard. Both steps branch on whether the controller has a calendar system, since months, their
 * number and their lengths then come from that system. List choices count from 0 while months
 * count from 1.
 */
#include "picker/MonthChooser.h"

#include "calendar/CalCtrl.h"
#include "picker/Calendar.h"
#include "picker/GridKeyboard.h"
#include "picker/RangeLimits.h"
#include "platform/ChoiceList.h"
#include "platform/StaticText.h"
#include "platform/Translation.h"

#include <algorithm>
#include <string>
#include <vector>

MonthChooser::MonthChooser(Calendar& calendar, GridKeyboard& keyboard, const RangeLimits& limits)
    : m_calendar(calendar)
    , m_keyboard(keyboard)
    , m_limits(limits)
{
    StaticText& label = calendar.controls().monthLabel();
    label.setClickable();
    label.setToolTip(translated("Calendar", "Choose the month (Alt+M)"));
    label.setAccessibleDescription(translated("Calendar", "Click or press Alt+M for the list of months."));
    startWatchingFor(label, StaticText::clickedId);
}

MonthChooser::~MonthChooser()
{
    stopWatchingAll();
}

bool MonthChooser::keyPressed(const IFrameWindow::KeyPress& key)
{
    if (!key.alt || key.character != 'm')
        return false;
    open();
    return true;
}

void MonthChooser::dispatchNotificationEvent(const INotificationEvent& event)
{
    if (event.notificationId() == StaticText::clickedId)
        open();
    else if (event.notificationId() == ChoiceList::choiceMadeId)
        take();
}

void MonthChooser::open()
{
    // Made once and kept, so the list is watched only once; later openings change only what it
    // offers.
    if (!m_list) {
        m_list = std::make_unique<ChoiceList>(m_calendar.controls().monthLabel());
        const auto names = m_calendar.locale().monthNames();
        m_list->setChoices(std::vector<std::string>(names.begin(), names.end()));
        m_list->setAccessibleName(translated("Calendar", "Months"));
        m_list->enableNotification();
        startWatchingFor(*m_list, ChoiceList::choiceMadeId);
    }
    const DateValue shown = m_calendar.calCtrl().date();
    if (const CalendarSystem* system = m_calendar.calCtrl().calendarSystem()) {
        openSystemList(*system);
        return;
    }
    // Done at each opening, because the year shown and the range may have changed since the last
    // one. March is choice 2.
    for (int month = 1; month <= 12; ++month)
        m_list->enableChoice(month - 1, m_limits.range().meetsMonth(month, shown.year()));
    m_list->open(shown.month() - 1);
}

void MonthChooser::openSystemList(const CalendarSystem& system)
{
    // The months of the shown year: 13 in a Hebrew leap year.
    const CalendarSystem::Month shown = system.monthOf(m_calendar.calCtrl().date());
    m_list->setChoices(system.monthNamesOfYear(shown));
    for (int index = 1; index <= shown.monthsInYear; ++index) {
        const std::optional<CalendarSystem::Month> month = system.monthAt(shown.year, index);
        // A month is offered if it overlaps the range at all: it ends on or after the range's
        // first day and begins on or before its last. An index for which the system gives no month
        // is disabled.
        m_list->enableChoice(index - 1,
            month && month->lastJulianDay() >= m_limits.range().first.julianDayNumber()
                && month->firstJulianDay <= m_limits.range().last.julianDayNumber());
    }
    m_list->open(shown.index - 1);
}

void MonthChooser::take()
{
    if (const CalendarSystem* system = m_calendar.calCtrl().calendarSystem()) {
        const CalendarSystem::Month shown = system->monthOf(m_calendar.calCtrl().date());
        const std::optional<CalendarSystem::Month> month = system->monthAt(shown.year, m_list->chosen() + 1);
        if (!month)
            return;
        // The day number is kept but cut to the new month's length: from day 30 into a month of 29
        // days it becomes 29.
        const int wanted = std::min(m_calendar.calCtrl().dayNumberOf(m_keyboard.focusDate()), month->length);
        std::optional<DateValue> day = CalendarSystem::dayOf(*month, wanted);
        // The wanted day may have no date. The first day of the month that has one is taken then,
        // and if there is none the keyboard stays where it is.
        for (int number = 1; !day && number <= month->length; ++number)
            day = CalendarSystem::dayOf(*month, number);
        if (day)
            m_keyboard.goTo(m_limits.range().clamp(*day), GridKeyboard::Follow::focus);
        return;
    }
    const int year = m_calendar.calCtrl().date().year();
    const int month = m_list->chosen() + 1;
    // The 31st taken to April becomes the 30th, and to February the 28th or 29th by the year
    // shown.
    const int day = std::min(m_keyboard.focusDate().day(), DateValue::daysInMonth(month, year));
    m_keyboard.goTo(DateValue(month, day, year), GridKeyboard::Follow::focus);
}

/*
 * Swaps the year label for a number field and turns the field's values into moves of the focused
 * day. open() makes the field on first use, remembers the focused day and sets range and value in
 * the years of the shown calendar system. Value changes then reach showYear(), which hands over to
 * showSystemYear() when a calendar system is set; both end in GridKeyboard::goTo().
 */
#include "picker/YearChooser.h"

#include "calendar/CalCtrl.h"
#include "picker/Calendar.h"
#include "picker/GridKeyboard.h"
#include "picker/RangeLimits.h"
#include "platform/NumberField.h"
#include "platform/StaticText.h"
#include "platform/Translation.h"

#include <algorithm>

using Key = IFrameWindow::KeyPress::Key;

// Only the label is watched from the start; the field joins in make().
YearChooser::YearChooser(Calendar& calendar, GridKeyboard& keyboard, const RangeLimits& limits)
    : m_calendar(calendar)
    , m_keyboard(keyboard)
    , m_limits(limits)
    , m_standIn(calendar.controls().yearLabel(), keyboard)
{
    StaticText& label = calendar.controls().yearLabel();
    label.setClickable();
    label.setToolTip(translated("Calendar", "Type the year (Alt+Y)"));
    label.setAccessibleDescription(
        translated("Calendar", "Click or press Alt+Y to type the year, or step it with Up and Down."));
    startWatchingFor(label, StaticText::clickedId);
}

YearChooser::~YearChooser()
{
    stopWatchingAll();
}

// Runs once, from the first open(): m_field stays set afterwards and the hidden field is used
// again.
void YearChooser::make()
{
    m_field = &m_calendar.addControl<NumberField>(CalendarLayout::yearFieldId);
    m_standIn.setField(*m_field);
    m_field->show(false);
    m_field->setAccessibleName(translated("Calendar", "Year"));
    m_field->setAccessibleDescription(
        translated("Calendar", "Up and Down step the year; Enter goes back to the days, Escape undoes."));
    // Made after the wiring enabled the parts' notifications.
    m_field->enableNotification();
    startWatchingFor(*m_field, NumberField::valueChangedId);
    startWatchingFor(*m_field, NumberField::focusLostId);
}

// True claims the key. The closed chooser compares with a lowercase 'y', so any other character is
// left to the caller.
bool YearChooser::keyPressed(const IFrameWindow::KeyPress& key)
{
    if (!isOpen()) {
        if (!key.alt || key.character != 'y')
            return false;
        open();
        return true;
    }
    if (key.key == Key::escape) {
        // Back to the month the field opened on; the keyboard returns to the day it left.
        m_keyboard.goTo(m_openedOn, GridKeyboard::Follow::tabStopOnly);
        m_standIn.close();
    } else if (key.key == Key::enter) {
        m_standIn.close();
    }
    return key.key != Key::quit;
}

void YearChooser::dispatchNotificationEvent(const INotificationEvent& event)
{
    const NotificationId id = event.notificationId();
    if (id == StaticText::clickedId)
        open();
    else if (id == NumberField::valueChangedId)
        showYear();
    else if (id == NumberField::focusLostId)
        m_standIn.close();
}

void YearChooser::open()
{
    // Opening again would overwrite m_openedOn with a day already stepped to, and Escape would
    // then return there.
    if (isOpen())
        return;
    if (!m_field)
        make();
    m_openedOn = m_keyboard.focusDate();
    // Range and value are set before m_standIn opens: a change signalled meanwhile finds isOpen()
    // false, and showYear() ignores it.
    if (const CalendarSystem* system = m_calendar.calCtrl().calendarSystem()) {
        // The years as the shown system counts them.
        m_field->setRange(system->monthOf(m_limits.range().first).year, system->monthOf(m_limits.range().last).year);
        m_field->setValue(system->monthOf(m_calendar.calCtrl().date()).year);
    } else {
        m_field->setRange(m_limits.range().first.year(), m_limits.range().last.year());
        m_field->setValue(m_calendar.calCtrl().date().year());
    }
    m_standIn.open();
    m_field->selectAll();
}

void YearChooser::showSystemYear(const CalendarSystem& system, int year)
{
    const CalendarSystem::Month shown = system.monthOf(m_calendar.calCtrl().date());
    if (year == shown.year)
        return;
    // The same month of the new year (its last where the year has fewer), or the range's
    // nearest day.
    const std::optional<CalendarSystem::Month> target = [&] {
        // Counts down from the shown index: from month 13 into a year of 12, monthAt(year, 13)
        // gives nothing and month 12 is taken.
        for (int index = shown.index; index >= 1; --index) {
            if (auto month = system.monthAt(year, index))
                return month;
        }
        return std::optional<CalendarSystem::Month>();
    }();
    if (!target) {
        // The first or last year of the supported dates, which lacks the shown month: its
        // supported end.
        const DateValue end = year < shown.year ? m_limits.range().first : m_limits.range().last;
        // The range's end is taken only if it lies in the typed year; otherwise the focus stays
        // where it is.
        if (system.monthOf(end).year == year)
            m_keyboard.goTo(end, GridKeyboard::Follow::tabStopOnly);
        return;
    }
    // The day number is kept as far as the month allows: day 30 becomes 29 in a month of 29 days.
    const int day = std::min(m_calendar.calCtrl().dayNumberOf(m_keyboard.focusDate()), target->length);
    std::optional<DateValue> goal = CalendarSystem::dayOf(*target, day);
    // dayOf() can give no date for a day number; the days are then tried from 1 upwards and the
    // first with a date wins.
    for (int number = 1; !goal && number <= target->length; ++number)
        goal = CalendarSystem::dayOf(*target, number);
    if (goal)
        m_keyboard.goTo(*goal, GridKeyboard::Follow::tabStopOnly);
}

void YearChooser::showYear()
{
    // A closed field's last word changes nothing.
    if (!isOpen())
        return;
    const DateValue shown = m_calendar.calCtrl().date();
    const int year = m_field->value();
    if (const CalendarSystem* system = m_calendar.calCtrl().calendarSystem()) {
        showSystemYear(*system, year);
        return;
    }
    if (year == shown.year())
        return;
    // The same month of the new year, or the range's nearest month that year.
    const int length = DateValue::daysInMonth(shown.month(), year);
    // The month comes from the shown date, the day from the focused one, cut to the new year's
    // month length: from 29 February 2024 to 2023, min(29, 28) gives 28 February.
    m_keyboard.goTo(DateValue(shown.month(), std::min(m_keyboard.focusDate().day(), length), year),
        GridKeyboard::Follow::tabStopOnly);
}

#include "picker/DateEntry.h"

#include "calendar/CalCtrl.h"

#include "calendar/TypedDate.h"
#include "core/DateFormats.h"
#include "picker/Calendar.h"
#include "picker/GridKeyboard.h"
#include "picker/RangeLimits.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "platform/Translation.h"

namespace Layout = CalendarLayout;
using Key = IFrameWindow::KeyPress::Key;

DateEntry::DateEntry(Calendar& calendar, GridKeyboard& keyboard, const RangeLimits& limits)
    : m_calendar(calendar)
    , m_keyboard(keyboard)
    , m_limits(limits)
    , m_standIn(calendar.controls().monthLabel(), keyboard)
{
}

DateEntry::~DateEntry()
{
    stopWatchingAll();
}

// Made on first use: most calendars are opened and closed without it, and each control
// costs the opening time.
void DateEntry::make()
{
    m_field = &m_calendar.addControl<TextField>(Layout::dateEntryId);
    m_message = &m_calendar.addControl<StaticText>(Layout::entryMessageId);
    m_standIn.setField(*m_field);
    m_field->show(false);
    m_message->show(false);
    m_message->setCentred();
    m_message->setWrapped();
    m_message->setForegroundColor(Color::white);
    m_message->setBackgroundColor(Color::darkBlue);
    m_field->setAccessibleName(translated("Calendar", "Date"));
    // Made after the wiring enabled the parts' notifications.
    m_field->enableNotification();
    startWatchingFor(*m_field, TextField::focusLostId);
}

bool DateEntry::keyPressed(const IFrameWindow::KeyPress& key)
{
    if (isOpen()) {
        if (key.key == Key::enter)
            take();
        else if (key.key == Key::escape)
            close();
        return key.key != Key::quit;
    }
    const bool digit = key.character >= '0' && key.character <= '9';
    if (!digit || key.control || key.alt || !m_keyboard.isInGrid())
        return false;
    open(key.character);
    return true;
}

void DateEntry::dispatchNotificationEvent(const INotificationEvent& event)
{
    if (event.notificationId() == TextField::focusLostId)
        close();
}

void DateEntry::open(char first)
{
    if (!m_field)
        make();
    const TypedDate reader(m_calendar.locale().numericDatePattern(), m_limits.range());
    const DateValue example(3, 14, 1985);
    const std::string iso = example.formatted(DateFormats::isoDate), digits = example.formatted(DateFormats::eightDigits);
    const std::string local = reader.localeForm(example);
    // Another calendar system's dates are typed in it, in the locale's digits or ASCII ones;
    // a locale whose own form is ISO's names it once.
    const CalendarSystem* system = m_calendar.calCtrl().calendarSystem();
    const std::string forms = system
        ? filled(translated("Calendar", "Type a date as %1 or %2."),
            { system->typedForm(example), CalendarSystem::asciiDigits(system->typedForm(example)) })
        : local == iso
        ? filled(translated("Calendar", "Type a date as %1 or %2."), { iso, digits })
        : filled(translated("Calendar", "Type a date as %1, %2 or %3."), { iso, digits, local });
    m_message->setText(forms.c_str());
    m_field->setAccessibleDescription(forms + " " + translated("Calendar", "Enter shows it, Escape goes back to the days."));
    // Focused before it takes the digit: a screen reader that hears of the typing first
    // follows the caret in silence and never says the entry opened.
    m_standIn.open();
    m_message->show();
    m_field->setText(std::string(1, first).c_str());
    m_field->moveCursorToEnd();
}

void DateEntry::take()
{
    if (const CalendarSystem* system = m_calendar.calCtrl().calendarSystem()) {
        // A day of the shown system; what it cannot read, the Gregorian reader explains.
        if (const std::optional<DateValue> day = system->readTyped(m_field->text());
            day && m_limits.range().contains(*day)) {
            close();
            m_keyboard.goTo(*day, GridKeyboard::Follow::focus);
            return;
        }
    }
    const TypedDate::Reading reading
        = TypedDate(m_calendar.locale().numericDatePattern(), m_limits.range()).read(m_field->text());
    if (reading.verdict != TypedDate::Verdict::date) {
        // The entry stays, and says why: to the eye, and to a screen reader at once.
        m_message->setText(reading.problem.c_str());
        m_field->setAccessibleDescription(reading.problem);
        m_calendar.announce(reading.problem);
        return;
    }
    close();
    m_keyboard.goTo(*reading.date, GridKeyboard::Follow::focus);
}

void DateEntry::close()
{
    // Closed by a click elsewhere, the focus stays where the click put it.
    if (!m_standIn.close())
        return;
    // Emptied while hidden: focused at its next opening, it holds no stale date to be read out.
    m_field->setText("");
    m_message->show(false);
}

// Straight to a date: a typed date, the list of months, the year's field and the today key.
// Each shows its month in one layout, a reset and then the controller's, however far it
// lies; the arrows still step by their own presses.
#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "calendar/CalReset.h"
#include "calendar/GridFocus.h"
#include "calendar/TypedDate.h"
#include "core/IException.h"
#include "platform/Canvas.h"
#include "platform/ChoiceList.h"
#include "platform/ControlGroup.h"
#include "platform/NumberField.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "platform/Translation.h"

#include <algorithm>

namespace {

namespace Layout = CalendarLayout;
using Key = IFrameWindow::KeyPress::Key;

} // namespace

void Calendar::makeJumpControls()
{
    m_monthLabel->setClickable();
    m_yearLabel->setClickable();
}

void Calendar::describeJumps()
{
    m_grid->setDescription(translated("Calendar",
        "Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today."));
    m_monthLabel->setToolTip(translated("Calendar", "Choose the month (Alt+M)"));
    m_monthLabel->setAccessibleDescription(translated("Calendar", "Click or press Alt+M for the list of months."));
    m_yearLabel->setToolTip(translated("Calendar", "Type the year (Alt+Y)"));
    m_yearLabel->setAccessibleDescription(
        translated("Calendar", "Click or press Alt+Y to type the year, or step it with Up and Down."));
}

// The entry, its message and the year's field are made on first use, as the month list is:
// most calendars are opened and closed without them, and each costs the opening time.
void Calendar::makeDateEntry()
{
    m_dateEntry = makeControl<TextField>(Layout::dateEntryId, placed(Layout::dateEntry));
    m_entryMessage = makeControl<StaticText>(Layout::entryMessageId, placed(Layout::entryMessage));
    m_dateEntry->show(false);
    m_entryMessage->show(false);
    m_entryMessage->setCentred();
    m_entryMessage->setWrapped();
    m_entryMessage->setForegroundColor(Color::white);
    m_entryMessage->setBackgroundColor(Color::darkBlue);
    m_dateEntry->setAccessibleName(translated("Calendar", "Date"));
    // Made after the wiring enabled the parts' notifications.
    m_dateEntry->enableNotification();
    startWatchingFor(*m_dateEntry, TextField::focusLostId);
}

void Calendar::makeYearField()
{
    m_yearField = makeControl<NumberField>(Layout::yearFieldId, placed(Layout::yearField));
    m_yearField->show(false);
    m_yearField->setAccessibleName(translated("Calendar", "Year"));
    m_yearField->setAccessibleDescription(
        translated("Calendar", "Up and Down step the year; Enter goes back to the days, Escape undoes."));
    m_yearField->enableNotification();
    startWatchingFor(*m_yearField, NumberField::valueChangedId);
    startWatchingFor(*m_yearField, NumberField::focusLostId);
}

void Calendar::jumpNotified(const INotificationEvent& event)
{
    const NotificationId id = event.notificationId();
    if (id == StaticText::clickedId && &event.notifier() == m_monthLabel)
        openMonthList();
    else if (id == StaticText::clickedId && &event.notifier() == m_yearLabel)
        openYearField();
    else if (id == ChoiceList::choiceMadeId) {
        const DateValue shown = m_calCtrl->date();
        const int month = m_monthList->chosen() + 1;
        jumpTo(DateValue(month, std::min(m_focusDay, DateValue::daysInMonth(month, shown.year())), shown.year()), true);
    } else if (id == TextField::focusLostId)
        closeDateEntry();
    else if (id == NumberField::valueChangedId)
        yearChanged();
    else if (id == NumberField::focusLostId)
        closeYearField(true);
}

bool Calendar::jumpKeyPressed(const KeyPress& key)
{
    // While a date or a year is typed, the keys the field leaves belong to it.
    if (m_editing == Editing::date) {
        if (key.key == Key::enter)
            takeTypedDate();
        else if (key.key == Key::escape)
            closeDateEntry();
        return key.key != Key::quit;
    }
    if (m_editing == Editing::year) {
        if (key.key == Key::enter || key.key == Key::escape)
            closeYearField(key.key == Key::enter);
        return key.key != Key::quit;
    }
    if (key.key == Key::home && key.control) {
        showToday();
        return true;
    }
    if (key.alt && (key.character == 'm' || key.character == 'y')) {
        key.character == 'm' ? openMonthList() : openYearField();
        return true;
    }
    const bool digit = key.character >= '0' && key.character <= '9';
    if (digit && !key.control && !key.alt && focusButton().hasFocus()) {
        openDateEntry(key.character);
        return true;
    }
    return false;
}

void Calendar::jumpTo(DateValue day, bool takeFocus)
{
    day = m_range.clamp(day);
    if (!m_calCtrl->cellOf(day)) {
        // Where the focus follows, a screen reader hears the month in the day's name;
        // otherwise it is told.
        m_stepping = takeFocus ? Stepping::byKeys : Stepping::byWheel;
        m_calReset->resetBttns();
        m_calCtrl->setDate(day);
        m_stepping = Stepping::byArrow;
    }
    if (takeFocus) {
        focusShownDay(day);
    } else {
        m_focusDay = day.day();
        moveTabStop(gridFocus().cellOf(day));
    }
}

void Calendar::showToday()
{
    try {
        jumpTo(DateValue::today(), true);
    } catch (const IException&) {
        // A clock outside the calendar's dates: there is no today to show.
    }
}

void Calendar::openDateEntry(char first)
{
    if (!m_dateEntry)
        makeDateEntry();
    m_editing = Editing::date;
    const TypedDate reader(m_locale.numericDatePattern(), m_range);
    const DateValue example(3, 14, 1985);
    const std::string iso = example.formatted("%Y-%m-%d"), digits = example.formatted("%Y%m%d");
    const std::string local = reader.localeForm(example);
    // A locale whose own form is ISO's names it once.
    const std::string forms = local == iso
        ? filled(translated("Calendar", "Type a date as %1 or %2."), { iso, digits })
        : filled(translated("Calendar", "Type a date as %1, %2 or %3."), { iso, digits, local });
    m_entryMessage->setText(forms.c_str());
    m_dateEntry->setAccessibleDescription(
        forms + " " + translated("Calendar", "Enter shows it, Escape goes back to the days."));
    m_monthLabel->show(false);
    m_dateEntry->show();
    m_entryMessage->show();
    // Focused before it takes the digit: a screen reader that hears of the typing first
    // follows the caret in silence and never says the entry opened.
    m_dateEntry->setFocus();
    m_dateEntry->setText(std::string(1, first).c_str());
    m_dateEntry->moveCursorToEnd();
}

void Calendar::takeTypedDate()
{
    const TypedDate::Reading reading = TypedDate(m_locale.numericDatePattern(), m_range).read(m_dateEntry->text());
    if (reading.verdict != TypedDate::Verdict::date) {
        // The entry stays, and says why: to the eye, and to a screen reader at once.
        m_entryMessage->setText(reading.problem.c_str());
        m_dateEntry->setAccessibleDescription(reading.problem);
        announce(reading.problem);
        return;
    }
    closeDateEntry();
    jumpTo(*reading.date, true);
}

void Calendar::closeDateEntry()
{
    if (m_editing != Editing::date)
        return;
    m_editing = Editing::nothing; // first: the focus leaving the entry calls again
    // The day takes the focus before the entry goes, so that the focus passes nowhere on the
    // way; closed by a click elsewhere, it stays where the click put it.
    if (m_dateEntry->hasFocus())
        focusButton().setFocus();
    m_dateEntry->show(false);
    // Emptied while hidden: focused at its next opening, it holds no stale date to be read out.
    m_dateEntry->setText("");
    m_entryMessage->show(false);
    m_monthLabel->show();
}

void Calendar::openMonthList()
{
    if (m_editing != Editing::nothing)
        return;
    if (!m_monthList) {
        // Made on first use: most calendars are opened and closed without it.
        m_monthList = std::make_unique<ChoiceList>(*m_monthLabel);
        const auto names = m_locale.monthNames();
        m_monthList->setChoices(std::vector<std::string>(names.begin(), names.end()));
        m_monthList->setAccessibleName(translated("Calendar", "Months"));
        m_monthList->enableNotification();
        startWatchingFor(*m_monthList, ChoiceList::choiceMadeId);
    }
    const int year = m_calCtrl->date().year();
    for (int month = 1; month <= 12; ++month)
        m_monthList->enableChoice(month - 1, m_range.meetsMonth(month, year));
    m_monthList->open(m_calCtrl->date().month() - 1);
}

void Calendar::openYearField()
{
    if (m_editing != Editing::nothing)
        return;
    if (!m_yearField)
        makeYearField();
    m_editing = Editing::year;
    m_beforeYearField = focusDate();
    m_yearField->setRange(m_range.first.year(), m_range.last.year());
    m_yearField->setValue(m_calCtrl->date().year());
    m_yearLabel->show(false);
    m_yearField->show();
    m_yearField->setFocus();
    m_yearField->selectAll();
}

void Calendar::yearChanged()
{
    // A closed field's last word (the focus leaving it after Escape) changes nothing.
    if (m_editing != Editing::year)
        return;
    const DateValue shown = m_calCtrl->date();
    const int year = m_yearField->value();
    if (year == shown.year())
        return;
    // The same month of the new year, or the range's nearest month that year.
    const int length = DateValue::daysInMonth(shown.month(), year);
    jumpTo(DateValue(shown.month(), std::min(m_focusDay, length), year), false);
}

void Calendar::closeYearField(bool keepYear)
{
    if (m_editing != Editing::year)
        return;
    // A year typed and left by a click elsewhere counts, as one ended with Enter does.
    if (keepYear)
        m_yearField->commit();
    m_editing = Editing::nothing;
    if (!keepYear)
        jumpTo(m_beforeYearField, false);
    if (m_yearField->hasFocus())
        focusButton().setFocus();
    m_yearField->show(false);
    m_yearLabel->show();
}

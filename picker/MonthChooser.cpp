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
    if (!m_list) {
        m_list = std::make_unique<ChoiceList>(m_calendar.controls().monthLabel());
        const auto names = m_calendar.locale().monthNames();
        m_list->setChoices(std::vector<std::string>(names.begin(), names.end()));
        m_list->setAccessibleName(translated("Calendar", "Months"));
        m_list->enableNotification();
        startWatchingFor(*m_list, ChoiceList::choiceMadeId);
    }
    const DateValue shown = m_calendar.calCtrl().date();
    for (int month = 1; month <= 12; ++month)
        m_list->enableChoice(month - 1, m_limits.range().meetsMonth(month, shown.year()));
    m_list->open(shown.month() - 1);
}

void MonthChooser::take()
{
    const int year = m_calendar.calCtrl().date().year();
    const int month = m_list->chosen() + 1;
    const int day = std::min(m_keyboard.focusDate().day(), DateValue::daysInMonth(month, year));
    m_keyboard.goTo(DateValue(month, day, year), GridKeyboard::Follow::focus);
}

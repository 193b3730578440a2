/*
 * Shows the day passed to follow as the calendar's locale names it, each call replacing the text
 * of one centred label.
 */
#include "picker/GregorianDateLine.h"

#include "picker/Calendar.h"
#include "platform/StaticText.h"

GregorianDateLine::GregorianDateLine(Calendar& calendar)
    : m_calendar(calendar)
    , m_label(calendar.addControl<StaticText>(CalendarLayout::gregorianDateId))
{
    m_label.setCentred();
    m_label.setForegroundColor(Color::white);
    m_label.show(true);
}

void GregorianDateLine::follow(DateValue day) { m_label.setText(m_calendar.locale().dayName(day).c_str()); }

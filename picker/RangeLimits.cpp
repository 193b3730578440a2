#include "picker/RangeLimits.h"

#include "calendar/CalCtrl.h"
#include "calendar/GridFocus.h"
#include "picker/Calendar.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"

RangeLimits::RangeLimits(Calendar& calendar)
    : m_calendar(calendar)
{
}

void RangeLimits::setRange(const DateRange& range)
{
    m_range = range;
    monthLaidOut();
}

void RangeLimits::monthLaidOut()
{
    // The controller disables only the cells outside the month, and the reset enables only
    // those: the days inside it are the range's to enable or disable.
    const CalCtrl& controller = m_calendar.calCtrl();
    const DateValue first = controller.date();
    if (!m_range.isWhole()) {
        const int month = first.month(), year = first.year();
        const int firstCell = controller.cellOf(first);
        for (int day = 1; day <= DateValue::daysInMonth(month, year); ++day)
            m_calendar.buttonForCell(firstCell + day - 1).enable(m_range.contains(DateValue(month, day, year)));
    }
    // An arrow stays enabled while the month it leads to holds a day of the range.
    using Arrow = GridFocus::Arrow;
    const GridFocus focus(controller.firstDayOfWeek(), m_range);
    m_calendar.prevMonthButton().enable(focus.leadsIntoRange(first, Arrow::previousMonth));
    m_calendar.nextMonthButton().enable(focus.leadsIntoRange(first, Arrow::nextMonth));
    m_calendar.prevYearButton().enable(focus.leadsIntoRange(first, Arrow::previousYear));
    m_calendar.nextYearButton().enable(focus.leadsIntoRange(first, Arrow::nextYear));
}

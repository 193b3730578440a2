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
    m_days.setRange(range);
    monthLaidOut();
}

void RangeLimits::setRules(const DayRules& rules)
{
    m_days.setDisabled(rules.disabled);
    m_days.setMarks(rules.marks);
    monthLaidOut();
}

void RangeLimits::monthLaidOut()
{
    // The controller disables only the cells outside the month, and the reset enables only
    // those: the days inside it are the range's to enable or disable.
    const CalCtrl& controller = m_calendar.calCtrl();
    const DateValue first = controller.date();
    // Another system's months at the ends of the supported dates hold days outside them.
    if (!m_days.range().isWhole() || !m_days.closesOnlyOutsideRange() || controller.calendarSystem()) {
        const MonthGrid grid = controller.grid();
        for (int day = 1; day <= grid.length(); ++day) {
            const std::optional<DateValue> shown = controller.shownDay(day);
            PushButton& button = m_calendar.controls().buttonForCell(grid.cellOf(day));
            button.enable(shown && canChoose(*shown));
            // A closed day is struck through as well: some palettes draw disabled as enabled.
            button.setStruck(shown && m_days.isUnavailable(*shown));
        }
    }
    // An arrow stays enabled while the month it leads to holds a day of the range.
    using Arrow = GridFocus::Arrow;
    const GridFocus focus(controller.firstDayOfWeek(), m_days, controller.calendarSystem());
    m_calendar.controls().prevMonthButton().enable(focus.leadsIntoRange(first, Arrow::previousMonth));
    m_calendar.controls().nextMonthButton().enable(focus.leadsIntoRange(first, Arrow::nextMonth));
    m_calendar.controls().prevYearButton().enable(focus.leadsIntoRange(first, Arrow::previousYear));
    m_calendar.controls().nextYearButton().enable(focus.leadsIntoRange(first, Arrow::nextYear));
}

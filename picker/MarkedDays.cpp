#include "picker/MarkedDays.h"

#include "calendar/CalCtrl.h"
#include "picker/Calendar.h"
#include "platform/PushButton.h"

MarkedDays::MarkedDays(Calendar& calendar)
    : m_calendar(calendar)
{
}

void MarkedDays::setMarks(std::shared_ptr<const DayMarks> marks)
{
    m_marks = std::move(marks);
    monthLaidOut();
}

void MarkedDays::monthLaidOut()
{
    const DateValue first = m_calendar.calCtrl().date();
    const MonthGrid grid = m_calendar.calCtrl().grid();
    const bool hadMarks = !m_shown.empty();
    m_month = first.month();
    m_year = first.year();
    m_shown = m_marks ? m_marks->inMonth(m_month, m_year) : std::vector<std::vector<DayMark>> {};
    if (!hadMarks && m_shown.empty())
        return; // nothing shown before, nothing to show
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        PushButton& button = m_calendar.controls().buttonForCell(cell);
        const std::optional<int> day = grid.dayOf(cell);
        const bool marked = day && static_cast<std::size_t>(*day) <= m_shown.size() && !m_shown[*day - 1].empty();
        button.setNoted(marked);
        std::string tip;
        if (marked) {
            for (const std::string& note : notesOf(DateValue(m_month, *day, m_year)))
                tip += (tip.empty() ? "" : "\n") + note;
        }
        button.setToolTip(tip);
    }
}

std::vector<std::string> MarkedDays::notesOf(DateValue day) const
{
    std::vector<std::string> notes;
    if (day.month() != m_month || day.year() != m_year || static_cast<std::size_t>(day.day()) > m_shown.size())
        return notes;
    for (const DayMark& mark : m_shown[day.day() - 1]) {
        if (!mark.note.empty())
            notes.push_back(mark.note);
    }
    return notes;
}

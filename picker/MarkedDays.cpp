/*
 * Keeps the marks of the month on show as one list for each day and paints them onto the day
 * buttons as a sign and a tooltip. setMarks() runs monthLaidOut() itself, which refills m_shown
 * and then goes over the buttons. notesOf() reads the same m_shown, so its answers belong to the
 * month last laid out.
 */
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
    const CalCtrl& controller = m_calendar.calCtrl();
    const DateValue first = controller.date();
    const MonthGrid grid = controller.grid();
    // Read before the clear: if marks were shown and none are now, the loop below must still run
    // to wipe the old signs and tooltips.
    const bool hadMarks = !m_shown.empty();
    m_shown.clear();
    if (m_marks && !controller.calendarSystem()) {
        m_shown = m_marks->inMonth(first.month(), first.year());
    } else if (m_marks) {
        // Another system's month runs across two Gregorian ones: day by day.
        for (int day = 1; day <= grid.length(); ++day) {
            const std::optional<DateValue> shown = controller.shownDay(day);
            m_shown.push_back(shown ? m_marks->on(*shown) : std::vector<DayMark> {});
        }
    }
    if (!hadMarks && m_shown.empty())
        return; // nothing shown before, nothing to show
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        PushButton& button = m_calendar.controls().buttonForCell(cell);
        const std::optional<int> day = grid.dayOf(cell);
        // Days count from 1 and m_shown from 0, so day 31 is entry 30. With no marks m_shown is
        // empty, and the size test stops the index from running past it.
        const bool marked = day && static_cast<std::size_t>(*day) <= m_shown.size() && !m_shown[*day - 1].empty();
        button.setNoted(marked);
        std::string tip;
        if (marked) {
            for (const DayMark& mark : m_shown[*day - 1]) {
                if (!mark.note.empty())
                    tip += (tip.empty() ? "" : "\n") + mark.note;
            }
        }
        button.setToolTip(tip);
    }
}

std::vector<std::string> MarkedDays::notesOf(DateValue day) const
{
    std::vector<std::string> notes;
    // Only the month shown has its marks at hand.
    const CalCtrl& controller = m_calendar.calCtrl();
    // The number counts only for a day that has a cell in the month shown; without one the
    // function returns before using it as an index.
    const std::size_t number = static_cast<std::size_t>(controller.dayNumberOf(day));
    if (!controller.cellOf(day) || number > m_shown.size())
        return notes;
    for (const DayMark& mark : m_shown[number - 1]) {
        if (!mark.note.empty())
            notes.push_back(mark.note);
    }
    return notes;
}

// What the calendar window shows beyond its texts: today's mark, the grid as one Tab stop,
// and the names a screen reader speaks for the arrows, the days and the grid.
#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/ControlGroup.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string monthAndYear(DateValue day)
{
    return day.monthName() + " " + std::to_string(day.year());
}

} // namespace

void Calendar::describeControls()
{
    struct Arrow {
        PictureButton* button;
        const char* name;
        const char* key;
    };
    const Arrow arrows[] = {
        { m_prevMonthButton, "Previous month", "Page Up" },
        { m_nextMonthButton, "Next month", "Page Down" },
        { m_prevYearButton, "Previous year", "Shift+Page Up" },
        { m_nextYearButton, "Next year", "Shift+Page Down" },
    };
    for (const Arrow& arrow : arrows) {
        arrow.button->setAccessibleName(arrow.name);
        arrow.button->setToolTip(std::string(arrow.name) + " (" + arrow.key + ")");
    }

    // The grid is one Tab stop, on the focused day; Tab runs top to bottom.
    std::vector<IWindow*> days;
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        buttonForCell(cell).setTabStop(false);
        days.push_back(&buttonForCell(cell));
    }
    m_grid = std::make_unique<ControlGroup>(*m_clientCanvas, days);
    std::vector<IWindow*> tabOrder { m_prevMonthButton, m_nextMonthButton };
    tabOrder.insert(tabOrder.end(), days.begin(), days.end());
    tabOrder.insert(tabOrder.end(), { m_prevYearButton, m_nextYearButton });
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i)
        IWindow::setTabOrder(*tabOrder[i], *tabOrder[i + 1]);
}

void Calendar::layoutStarted()
{
    const DateValue first = m_calCtrl->date();
    m_focusDay = std::min(m_focusDay, DateValue::daysInMonth(first.month(), first.year()));
    const int todaysCell = m_calCtrl->cellOf(m_todayDate);
    if (todaysCell != m_markedCell) {
        if (m_markedCell)
            buttonForCell(m_markedCell).setMarked(false);
        if (todaysCell)
            buttonForCell(todaysCell).setMarked(true);
        m_markedCell = todaysCell;
    }
    moveTabStop(m_calCtrl->cellOf(focusDate()));
    m_grid->setName(monthAndYear(first));
    // Thirty-one names cost more than the rest of a layout; only a listener needs them.
    if (Application::assistiveTechnologyListening())
        nameDays();
}

void Calendar::moveTabStop(int cell)
{
    if (cell == m_tabStopCell)
        return;
    if (m_tabStopCell)
        buttonForCell(m_tabStopCell).setTabStop(false);
    buttonForCell(cell).setTabStop(true);
    m_tabStopCell = cell;
}

void Calendar::assistiveTechnologyStarted()
{
    nameDays();
}

void Calendar::nameDays()
{
    // "Wednesday 16 December 2026", with ", today" on today; blank cells have no name.
    const DateValue first = m_calCtrl->date();
    const int length = DateValue::daysInMonth(first.month(), first.year());
    const int firstCell = m_calCtrl->cellOf(first);
    const std::string shownMonth = monthAndYear(first);
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        const int day = cell - firstCell + 1;
        const bool inside = day >= 1 && day <= length;
        const bool today = inside && DateValue(first.month(), day, first.year()) == m_todayDate;
        buttonForCell(cell).setAccessibleName(inside
                ? DateValue::weekdayName((first.weekdayIndex() + static_cast<unsigned>(day - 1)) % 7) + " "
                    + std::to_string(day) + " " + shownMonth + (today ? ", today" : "")
                : std::string());
    }
}

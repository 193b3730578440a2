// What the calendar window shows beyond its texts: today's mark, the grid as one Tab stop,
// and the names a screen reader speaks for the arrows, the days and the grid.
#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "calendar/GridFocus.h"
#include "core/Clock.h"
#include "core/IException.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/ControlGroup.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"
#include "platform/Translation.h"

#include <algorithm>
#include <string>
#include <vector>

void Calendar::describeControls()
{
    struct Arrow {
        PictureButton* button;
        const char* name;
        const char* key;
    };
    const Arrow arrows[] = {
        { m_prevMonthButton, toTranslate("Calendar", "Previous month"), toTranslate("Calendar", "Page Up") },
        { m_nextMonthButton, toTranslate("Calendar", "Next month"), toTranslate("Calendar", "Page Down") },
        { m_prevYearButton, toTranslate("Calendar", "Previous year"), toTranslate("Calendar", "Shift+Page Up") },
        { m_nextYearButton, toTranslate("Calendar", "Next year"), toTranslate("Calendar", "Shift+Page Down") },
    };
    for (const Arrow& arrow : arrows) {
        const std::string name = translated("Calendar", arrow.name);
        arrow.button->setAccessibleName(name);
        // A click steps the month and leaves the keyboard in the grid.
        arrow.button->setFocusOnClick(false);
        arrow.button->setToolTip(name + " (" + translated("Calendar", arrow.key) + ")");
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
    if (const DateValue nearest = m_range.clamp(focusDate()); nearest.month() == first.month())
        m_focusDay = nearest.day();
    const int todaysCell = m_calCtrl->cellOf(m_markedToday);
    if (todaysCell != m_markedCell) {
        if (m_markedCell)
            buttonForCell(m_markedCell).setMarked(false);
        if (todaysCell)
            buttonForCell(todaysCell).setMarked(true);
        m_markedCell = todaysCell;
    }
    moveTabStop(m_calCtrl->cellOf(focusDate()));
    showWeekNumbersOfMonth();
    const std::string shownMonth = m_locale.monthAndYear(first);
    m_grid->setName(shownMonth);
    // A step by the arrows (a click, Space or Enter on them) or the wheel is told at once;
    // a step by the grid's keys is heard in the name of the day that takes the focus.
    if (m_ready && m_stepping != Stepping::byKeys)
        announce(shownMonth);
    applyRange();
    // Thirty-one names cost more than the rest of a layout; only a listener needs them.
    if (Application::assistiveTechnologyListening())
        nameDays();
}

Calendar& Calendar::setRange(const DateRange& range)
{
    m_range = range;
    applyRange();
    return *this;
}

void Calendar::applyRange()
{
    // The controller disables only the cells outside the month, and the reset enables only
    // those: the days inside it are this window's to enable or disable.
    const DateValue first = m_calCtrl->date();
    if (!m_range.isWhole()) {
        const int month = first.month(), year = first.year();
        const int length = DateValue::daysInMonth(month, year);
        const int firstCell = m_calCtrl->cellOf(first);
        for (int day = 1; day <= length; ++day)
            buttonForCell(firstCell + day - 1).enable(m_range.contains(DateValue(month, day, year)));
    }
    // An arrow stays enabled while the month it leads to holds a day of the range.
    using Arrow = GridFocus::Arrow;
    const GridFocus focus = gridFocus();
    m_prevMonthButton->enable(focus.leadsIntoRange(first, Arrow::previousMonth));
    m_nextMonthButton->enable(focus.leadsIntoRange(first, Arrow::nextMonth));
    m_prevYearButton->enable(focus.leadsIntoRange(first, Arrow::previousYear));
    m_nextYearButton->enable(focus.leadsIntoRange(first, Arrow::nextYear));
}

void Calendar::watchToday()
{
    try {
        if (const DateValue today = DateValue::today(); today != m_markedToday) {
            m_markedToday = today;
            layoutStarted(); // the same month: only the mark and the names change
        }
    } catch (const IException&) {
        // A clock outside the calendar's dates: the mark stays where it was.
    }
    constexpr auto lookAgainWithin = std::chrono::minutes(1);
    m_todayWatch->start(std::min<std::chrono::milliseconds>(Clock::untilLocalMidnight() + std::chrono::seconds(1),
        lookAgainWithin));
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
    // "Wednesday 16 December 2026" in the calendar's own locale, with ", today" on today;
    // blank cells have no name.
    const std::string today = translated("Calendar", ", today");
    const DateValue first = m_calCtrl->date();
    const int length = DateValue::daysInMonth(first.month(), first.year());
    const int firstCell = m_calCtrl->cellOf(first);
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        const int day = cell - firstCell + 1;
        if (day < 1 || day > length) {
            buttonForCell(cell).setAccessibleName({});
            continue;
        }
        const DateValue date(first.month(), day, first.year());
        buttonForCell(cell).setAccessibleName(m_locale.dayName(date) + (date == m_markedToday ? today : ""));
    }
}

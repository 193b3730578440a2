#include "picker/GridKeyboard.h"

#include "calendar/CalCtrl.h"
#include "calendar/CalReset.h"
#include "core/IException.h"
#include "picker/Calendar.h"
#include "picker/RangeLimits.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using Key = IFrameWindow::KeyPress::Key;
using Move = GridFocus::Move;

enum class Shift {
    any,
    without,
    with
};

struct KeyMove {
    Key key;
    Shift shift;
    Move move;
    bool onlyInGrid; // the arrow keys belong to whichever control has the focus
};

constexpr KeyMove keyMoves[] = {
    { Key::left, Shift::any, Move::previousDay, true },
    { Key::right, Shift::any, Move::nextDay, true },
    { Key::up, Shift::any, Move::previousWeek, true },
    { Key::down, Shift::any, Move::nextWeek, true },
    { Key::pageUp, Shift::without, Move::previousMonth, false },
    { Key::pageDown, Shift::without, Move::nextMonth, false },
    { Key::pageUp, Shift::with, Move::previousYear, false },
    { Key::pageDown, Shift::with, Move::nextYear, false },
    { Key::home, Shift::any, Move::firstDay, false },
    { Key::end, Shift::any, Move::lastDay, false },
};

bool matches(const KeyMove& move, const IFrameWindow::KeyPress& key)
{
    return move.key == key.key && (move.shift == Shift::any || (move.shift == Shift::with) == key.shift);
}

PictureButton& arrowButton(const Calendar& calendar, GridFocus::Arrow arrow)
{
    switch (arrow) {
    case GridFocus::Arrow::previousMonth: return calendar.controls().prevMonthButton();
    case GridFocus::Arrow::nextMonth: return calendar.controls().nextMonthButton();
    case GridFocus::Arrow::previousYear: return calendar.controls().prevYearButton();
    case GridFocus::Arrow::nextYear: break;
    }
    return calendar.controls().nextYearButton();
}

} // namespace

GridKeyboard::GridKeyboard(Calendar& calendar, const RangeLimits& limits)
    : m_calendar(calendar)
    , m_limits(limits)
    , m_focusDay(calendar.todayDate().day())
{
    // The grid is one Tab stop, on the focused day; Tab runs top to bottom.
    std::vector<IWindow*> tabOrder { &calendar.controls().prevMonthButton(), &calendar.controls().nextMonthButton() };
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        calendar.controls().buttonForCell(cell).setTabStop(false);
        tabOrder.push_back(&calendar.controls().buttonForCell(cell));
    }
    tabOrder.insert(tabOrder.end(), { &calendar.controls().prevYearButton(), &calendar.controls().nextYearButton() });
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i)
        IWindow::setTabOrder(*tabOrder[i], *tabOrder[i + 1]);
    for (PictureButton* arrow : { &calendar.controls().prevMonthButton(), &calendar.controls().nextMonthButton(),
             &calendar.controls().prevYearButton(), &calendar.controls().nextYearButton() })
        arrow->setFocusOnClick(false);
}

GridFocus GridKeyboard::gridFocus() const
{
    return GridFocus(m_calendar.calCtrl().firstDayOfWeek(), m_limits.days(), m_calendar.calCtrl().calendarSystem());
}

DateValue GridKeyboard::focusDate() const
{
    const DateValue first = m_calendar.calCtrl().date();
    if (m_calendar.calCtrl().calendarSystem())
        return m_calendar.calCtrl().shownDay(m_focusDay).value_or(first);
    return DateValue(first.month(), m_focusDay, first.year());
}

PushButton& GridKeyboard::focusButton() const
{
    return m_calendar.controls().buttonForCell(m_calendar.calCtrl().cellOf(focusDate()));
}

bool GridKeyboard::isInGrid() const
{
    return focusButton().hasFocus();
}

void GridKeyboard::takeFocus()
{
    focusButton().setFocus();
}

bool GridKeyboard::keyPressed(const IFrameWindow::KeyPress& key)
{
    if (key.key == Key::home && key.control) {
        showToday();
        return true;
    }
    // Right to left, the previous day lies to the right.
    IFrameWindow::KeyPress pressed = key;
    if (m_calendar.locale().isRightToLeft() && (key.key == Key::left || key.key == Key::right))
        pressed.key = key.key == Key::left ? Key::right : Key::left;
    const auto found = std::find_if(
        std::begin(keyMoves), std::end(keyMoves), [&](const KeyMove& move) { return matches(move, pressed); });
    if (found == std::end(keyMoves) || (found->onlyInGrid && !isInGrid()))
        return false;
    // Nothing happens past the first or last supported day.
    if (const auto step = gridFocus().step(focusDate(), found->move))
        stepThenFocus(step->arrows, step->target, Stepping::byKeys);
    return true;
}

void GridKeyboard::wheelTurned(int notches, bool shift)
{
    const Move back = shift ? Move::previousYear : Move::previousMonth;
    const Move on = shift ? Move::nextYear : Move::nextMonth;
    for (int i = 0; i < std::abs(notches); ++i) {
        // Past the range's ends there is nothing more to step.
        const auto step = gridFocus().step(focusDate(), notches < 0 ? back : on);
        if (!step)
            return;
        stepThenFocus(step->arrows, step->target, Stepping::byWheel);
    }
}

void GridKeyboard::stepThenFocus(const std::vector<GridFocus::Arrow>& arrows, DateValue day, Stepping stepping)
{
    // The focused cell keeps the focus while the month changes under it (a cell that turns
    // blank is disabled only once the focus has left it): only the new day takes it.
    m_stepping = stepping;
    for (const GridFocus::Arrow arrow : arrows)
        arrowButton(m_calendar, arrow).click();
    m_stepping = Stepping::byArrow;
    focusShownDay(m_calendar.calCtrl().cellOf(day) ? day : focusDate());
}

void GridKeyboard::arrowPressed(const PushButton& arrow)
{
    // The layout has kept the focused day's number within the new month and the range.
    if (m_stepping == Stepping::byArrow && !arrow.hasFocus())
        focusShownDay(focusDate());
}

DateValue GridKeyboard::nearestOpen(DateValue day) const
{
    // In another system a tie between two neighbours goes to the one in the day's own month.
    if (const CalendarSystem* system = m_calendar.calCtrl().calendarSystem(); system && m_limits.range().contains(day)) {
        const CalendarSystem::Month month = system->monthOf(day);
        const DateValue first = CalendarSystem::dayOf(month, 1).value_or(day);
        const DateValue last = CalendarSystem::dayOf(month, month.length).value_or(day);
        if (const auto open = m_limits.days().nearestInMonth(day, first, last))
            return *open;
    }
    return m_limits.days().nearest(day);
}

void GridKeyboard::goTo(DateValue day, Follow follow)
{
    day = nearestOpen(day);
    if (!m_calendar.calCtrl().cellOf(day)) {
        // Where the focus follows, a screen reader hears the month in the day's name;
        // otherwise it is told.
        m_stepping = follow == Follow::focus ? Stepping::byKeys : Stepping::byWheel;
        m_calendar.calReset().resetBttns();
        m_calendar.calCtrl().setDate(day);
        m_stepping = Stepping::byArrow;
    }
    if (follow == Follow::focus) {
        focusShownDay(day);
    } else {
        m_focusDay = m_calendar.calCtrl().dayNumberOf(day);
        moveTabStop(m_calendar.calCtrl().cellOf(day));
    }
}

void GridKeyboard::layOutAt(DateValue day)
{
    day = m_limits.range().clamp(day);
    m_stepping = Stepping::byKeys;
    m_calendar.calReset().resetBttns();
    m_calendar.calCtrl().setDate(day);
    m_stepping = Stepping::byArrow;
    focusShownDay(day);
}

void GridKeyboard::showToday()
{
    try {
        goTo(DateValue::today(), Follow::focus);
    } catch (const IException&) {
        // A clock outside the calendar's dates: there is no today to show.
    }
}

void GridKeyboard::focusShownDay(DateValue day)
{
    m_focusDay = m_calendar.calCtrl().dayNumberOf(day); // the months passed on the way may have been shorter
    const int cell = m_calendar.calCtrl().cellOf(day);
    moveTabStop(cell);
    m_calendar.controls().buttonForCell(cell).setFocus();
}

void GridKeyboard::monthLaidOut()
{
    const DateValue first = m_calendar.calCtrl().date();
    m_focusDay = std::min(m_focusDay, m_calendar.calCtrl().grid().length());
    if (const CalCtrl& controller = m_calendar.calCtrl(); controller.calendarSystem()) {
        m_focusDay = controller.dayNumberOf(focusDate()); // past the supported dates: the first inside
        if (const DateValue nearest = m_limits.range().clamp(focusDate()); controller.cellOf(nearest)) {
            m_focusDay = controller.dayNumberOf(nearest);
            // The controller stands on the month's first supported day; its last is found back
            // from the month's end.
            int last = controller.grid().length();
            while (last > 1 && !controller.shownDay(last))
                --last;
            if (const auto open = m_limits.days().nearestInMonth(nearest, first, controller.shownDay(last).value_or(first)))
                m_focusDay = controller.dayNumberOf(*open);
        }
    } else if (m_limits.days().closesOnlyOutsideRange()) {
        if (const DateValue nearest = m_limits.range().clamp(focusDate()); nearest.month() == first.month())
            m_focusDay = nearest.day();
    } else if (const auto nearest = m_limits.days().nearestInMonth(focusDate())) {
        m_focusDay = nearest->day();
    }
    moveTabStop(m_calendar.calCtrl().cellOf(focusDate()));
}

void GridKeyboard::moveTabStop(int cell)
{
    if (cell == m_tabStopCell)
        return;
    if (m_tabStopCell)
        m_calendar.controls().buttonForCell(m_tabStopCell).setTabStop(false);
    m_calendar.controls().buttonForCell(cell).setTabStop(true);
    m_tabStopCell = cell;
}

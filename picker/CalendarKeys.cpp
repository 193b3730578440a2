// The calendar window by keyboard and wheel. Which day a key or a notch reaches is the
// grid-focus model's answer; the window only maps keys and notches to moves and presses the
// arrow button the model names, so a step by key runs the same links as a click.
#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "calendar/GridFocus.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using Key = IFrameWindow::KeyPress::Key;
using Move = GridFocus::Move;


enum class Shift { any, without, with };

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
    case GridFocus::Arrow::previousMonth: return calendar.prevMonthButton();
    case GridFocus::Arrow::nextMonth: return calendar.nextMonthButton();
    case GridFocus::Arrow::previousYear: return calendar.prevYearButton();
    case GridFocus::Arrow::nextYear: break;
    }
    return calendar.nextYearButton();
}

void pressArrows(const Calendar& calendar, const std::vector<GridFocus::Arrow>& arrows)
{
    for (const GridFocus::Arrow arrow : arrows)
        arrowButton(calendar, arrow).click();
}

} // namespace

DateValue Calendar::focusDate() const
{
    const DateValue first = m_calCtrl->date();
    return DateValue(first.month(), m_focusDay, first.year());
}

PushButton& Calendar::focusButton() const
{
    return buttonForCell(gridFocus().cellOf(focusDate()));
}

Calendar& Calendar::showDay(DateValue day)
{
    jumpTo(day, true);
    return *this;
}

void Calendar::stepThenFocus(const std::function<void()>& step, DateValue day, Stepping stepping)
{
    // The focused cell keeps the focus while the month changes under it (a cell that turns
    // blank is disabled only once the focus has left it): only the new day takes it.
    m_stepping = stepping;
    step();
    m_stepping = Stepping::byArrow;
    // Should an arrow not have stepped, the keyboard stays in the month that is shown.
    focusShownDay(m_calCtrl->cellOf(day) ? day : focusDate());
}

void Calendar::arrowPressed(const PushButton& arrow)
{
    // The layout has kept the focused day's number within the new month and the range.
    if (m_stepping == Stepping::byArrow && !arrow.hasFocus())
        focusShownDay(focusDate());
}

void Calendar::focusShownDay(DateValue day)
{
    m_focusDay = day.day(); // the months passed on the way may have been shorter
    const int cell = gridFocus().cellOf(day);
    moveTabStop(cell);
    buttonForCell(cell).setFocus();
}

void Calendar::wheelTurned(int notches, bool shift)
{
    const Move back = shift ? Move::previousYear : Move::previousMonth;
    const Move on = shift ? Move::nextYear : Move::nextMonth;
    for (int i = 0; i < std::abs(notches); ++i) {
        // Past the range's ends there is nothing more to step.
        const auto step = gridFocus().step(focusDate(), notches < 0 ? back : on);
        if (!step)
            return;
        stepThenFocus([&] { pressArrows(*this, step->arrows); }, step->target, Stepping::byWheel);
    }
}

GridFocus Calendar::gridFocus() const
{
    return GridFocus(m_calCtrl->firstDayOfWeek(), m_range);
}

bool Calendar::keyPressed(const KeyPress& key)
{
    if (key.key == Key::quit) {
        // Ends the program, as closing the main window does.
        IFrameWindow* const ownerFrame = owner() ? owner()->frame() : nullptr;
        (ownerFrame ? *ownerFrame : static_cast<IFrameWindow&>(*this)).close();
        return true;
    }
    if (jumpKeyPressed(key))
        return true;
    if (key.key == Key::escape) {
        close();
        return true;
    }
    // Right to left, the previous day lies to the right.
    KeyPress pressed = key;
    if (m_locale.isRightToLeft() && (key.key == Key::left || key.key == Key::right))
        pressed.key = key.key == Key::left ? Key::right : Key::left;
    const auto found = std::find_if(std::begin(keyMoves), std::end(keyMoves),
        [&](const KeyMove& move) { return matches(move, pressed); });
    if (found == std::end(keyMoves) || (found->onlyInGrid && !focusButton().hasFocus()))
        return false;
    // Nothing happens past the first or last supported day.
    if (const auto step = gridFocus().step(focusDate(), found->move))
        stepThenFocus([&] { pressArrows(*this, step->arrows); }, step->target, Stepping::byKeys);
    return true;
}

#pragma once

#include "calendar/GridFocus.h"
#include "core/DateValue.h"
#include "platform/IFrameWindow.h"

#include <vector>

class Calendar;
class PushButton;
class RangeLimits;

// The month grid's keyboard: the focused day and the grid's one Tab stop on it, the keys and
// wheel notches that move it, and how a step of the month carries it. Which day a move
// reaches is GridFocus's answer; the keyboard presses the arrow buttons it names, so a step
// by key runs the same links as a click. The arrows keep out of the mouse's focus chain, so
// a click on one leaves the keyboard in the grid.
class GridKeyboard {
public:
    // Whether a day reached directly takes the focus, or only the Tab stop.
    enum class Follow {
        focus,
        tabStopOnly
    };

    GridKeyboard(Calendar& calendar, const RangeLimits& limits);

    // The focused day, in the month shown, and its button.
    DateValue focusDate() const;
    PushButton& focusButton() const;
    // Whether a day of the grid has the keyboard.
    bool isInGrid() const;
    void takeFocus();

    // The grid's moves (arrows within the grid, Page Up and Down, Home and End) and
    // Ctrl+Home; whether the key was one.
    bool keyPressed(const IFrameWindow::KeyPress& key);
    void wheelTurned(int notches, bool shift);
    // An arrow's own press has stepped the month: the focused day follows it into the grid,
    // unless the keyboard is on that arrow.
    void arrowPressed(const PushButton& arrow);
    // Shows `day`'s month, if not shown, in one layout (a reset, then the controller's), and
    // puts the grid's Tab stop on `day` or the range's day nearest to it.
    void goTo(DateValue day, Follow follow);
    // The same, laying `day`'s month out even where it is shown: another calendar system's
    // month around it, heard as a step by the keys is.
    void layOutAt(DateValue day);

    // A layout has begun: the focused day keeps its number within the new month and range.
    void monthLaidOut();
    // Whether the layout under way is heard in the name of the day taking the focus (a step
    // by the grid's keys), so the month needs no telling of its own.
    bool layoutHeardInDayName() const { return m_stepping == Stepping::byKeys; }

private:
    // How the shown month is being stepped: by an arrow's own press (a click, or Space or
    // Enter on it), or by the grid's keys or the wheel, which press the arrows themselves.
    enum class Stepping {
        byArrow,
        byKeys,
        byWheel
    };

    GridFocus gridFocus() const;
    // The day nearest `day` that can be chosen, in its own month where one can be.
    DateValue nearestOpen(DateValue day) const;
    // Presses `arrows`, then focuses `day` (or, should an arrow not have stepped, the
    // focused day of the month shown); no other control takes the focus on the way.
    void stepThenFocus(const std::vector<GridFocus::Arrow>& arrows, DateValue day, Stepping stepping);
    // Focuses `day`, which lies in the month shown.
    void focusShownDay(DateValue day);
    void moveTabStop(int cell);
    void showToday();

    Calendar& m_calendar;
    const RangeLimits& m_limits;
    // The day number of the grid's Tab stop; kept within the shown month.
    int m_focusDay;
    // The cell holding the Tab stop; 0 before the first layout.
    int m_tabStopCell { 0 };
    Stepping m_stepping { Stepping::byArrow };
};

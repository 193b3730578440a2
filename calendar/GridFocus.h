#pragma once

#include "calendar/CalendarSystem.h"
#include "calendar/DayAvailability.h"
#include "calendar/MonthGrid.h"
#include "core/DateRange.h"
#include "core/DateValue.h"

#include <chrono>
#include <optional>
#include <vector>

// Where the keyboard's focus goes in the month grid, decided without a window. A move from
// the focused day answers the day to focus next and the arrow buttons, if any, that must
// step the shown month first (one at most, unless a range's end stops the move); the window presses that arrow as a mouse would, so its links run
// unchanged. A move that would leave 1000-01-01 to 9999-12-31 answers nothing; one that
// would leave a narrower range stops at its end, and answers nothing when already there.
// A day that cannot be chosen is passed over: a move goes on, a day at a time in its own
// direction (Home forward, End back), to the next day that can; should there be none that
// way, back towards the focused day, and nothing when none is left.
class GridFocus {
public:
    enum class Move {
        previousDay,
        nextDay,
        previousWeek,
        nextWeek,
        previousMonth, // the same day number, clamped to the month's length
        nextMonth,
        previousYear,
        nextYear,
        firstDay, // of the shown month
        lastDay,
    };
    enum class Arrow {
        previousMonth,
        nextMonth,
        previousYear,
        nextYear
    };
    struct Step {
        DateValue target;
        std::vector<Arrow> arrows; // pressed before the target is focused
    };

    // The grid's first column (the window lays weeks out from Sunday), the days that can
    // take the focus, and the calendar system whose months and years the moves count (none
    // for the Gregorian); the system must outlive the GridFocus.
    explicit GridFocus(std::chrono::weekday firstDayOfWeek = std::chrono::Sunday, DayAvailability days = {},
        const CalendarSystem* system = nullptr)
        : m_firstDayOfWeek(firstDayOfWeek)
        , m_days(std::move(days))
        , m_system(system)
    {
    }

    std::chrono::weekday firstDayOfWeek() const { return m_firstDayOfWeek; }

    // `focused` is the focused day, in the month shown.
    std::optional<Step> step(DateValue focused, Move move) const;

    // Whether the month that `arrow` leads to from `shownMonth`'s holds a day of the range.
    bool leadsIntoRange(DateValue shownMonth, Arrow arrow) const;

    // The arrow presses that bring the grid from `shownMonth`'s month to `target`'s: whole
    // years with the year arrows, then the rest with the month arrows.
    static std::vector<Arrow> arrowsBetween(DateValue shownMonth, DateValue target);

private:
    std::optional<DateValue> gregorianTarget(DateValue focused, Move move) const;
    // The same moves in another system's months.
    std::optional<DateValue> systemTarget(DateValue focused, Move move) const;
    std::vector<Arrow> systemArrowsBetween(DateValue shownMonth, DateValue target) const;
    // The first and last day of `day`'s month, in the system shown.
    DateValue monthFirst(DateValue day) const;
    DateValue monthLast(DateValue day) const;

    std::chrono::weekday m_firstDayOfWeek;
    DayAvailability m_days;
    const CalendarSystem* m_system;
};

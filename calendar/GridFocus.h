#pragma once

#include "core/DateValue.h"

#include <chrono>
#include <optional>
#include <vector>

// Where the keyboard's focus goes in the month grid, decided without a window. A move from
// the focused day answers the day to focus next and the arrow button, if any, that must step
// the shown month first; the window presses that arrow as a mouse would, so its links run
// unchanged. A move that would leave 1000-01-01 to 9999-12-31 answers nothing.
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
    enum class Arrow { previousMonth, nextMonth, previousYear, nextYear };
    struct Step {
        DateValue target;
        std::optional<Arrow> arrow; // pressed before the target is focused
    };

    // The grid's first column; the window lays weeks out from Sunday.
    explicit GridFocus(std::chrono::weekday firstDayOfWeek = std::chrono::Sunday)
        : m_firstDayOfWeek(firstDayOfWeek)
    {
    }

    std::chrono::weekday firstDayOfWeek() const { return m_firstDayOfWeek; }

    // The cell (1 to 37, seven to a row) that `day` takes in the grid of its own month.
    int cellOf(DateValue day) const;

    // `focused` is the focused day, in the month shown.
    std::optional<Step> step(DateValue focused, Move move) const;

    // The arrow presses that bring the grid from `shownMonth`'s month to `target`'s: whole
    // years with the year arrows, then the rest with the month arrows.
    static std::vector<Arrow> arrowsBetween(DateValue shownMonth, DateValue target);

private:
    std::chrono::weekday m_firstDayOfWeek;
};

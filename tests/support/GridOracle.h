#pragma once

#include "calendar/CalCtrl.h"
#include "core/DateFormats.h"
#include "core/DateValue.h"
#include "support/MonthShape.h"

#include <chrono>
#include <optional>
#include <string>

class Calendar;

// Whether a grid shows one month whole and nothing else: it is laid out from the month's
// first day, every cell of the month holds its day and is enabled, every other cell is blank
// and disabled, and the year's text names the year. The cells come from std::chrono
// (support/MonthShape.h), not from the code under test. Answers the first thing that is
// wrong, so that tests and the fuzzers can both use it; the calendar window's overloads are
// built with the windows' drivers, the controller's need no windows.
class GridOracle {
public:
    // The month of `shown`, laid out from the calendar's first day of the week; the year's
    // label is read unless hidden under its field.
    static std::optional<std::string> mismatch(const Calendar& calendar, DateValue shown);
    // The month the window's controller holds.
    static std::optional<std::string> mismatch(const Calendar& calendar);
    // The controller's own texts, which hold no enabled state.
    static std::optional<std::string> mismatch(const CalCtrl& controller)
    {
        return mismatch(
            controller.date(), controller.date(), controller.firstDayOfWeek(),
            [&controller](int cell) { return controller.bttnTxt(cell); }, [](int) { return std::optional<bool>(); },
            controller.yearString());
    }

    // The grid laid out from `held` shows the month of `shown`: `text(cell)` and `enabled(cell)`
    // (none where the grid keeps no such state) read it, `year` is its year's text if shown.
    template <class Text, class Enabled>
    static std::optional<std::string> mismatch(DateValue held, DateValue shown, std::chrono::weekday firstDay,
        Text&& text, Enabled&& enabled, const std::optional<std::string>& year)
    {
        const DateValue first(shown.month(), 1, shown.year());
        if (held != first)
            return "the grid is laid out from " + held.formatted(DateFormats::isoDate) + ", not "
                + first.formatted(DateFormats::isoDate);
        const MonthShape shape = MonthShape::of(shown.year(), shown.month(), firstDay);
        for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
            const std::string shows = text(cell);
            if (shows != shape.cellText(cell))
                return "cell " + std::to_string(cell) + " shows \"" + shows + "\", not \"" + shape.cellText(cell) + "\"";
            const std::optional<bool> isEnabled = enabled(cell);
            if (isEnabled && *isEnabled != shape.contains(cell))
                return "cell " + std::to_string(cell) + (shape.contains(cell) ? " is disabled" : " is enabled")
                    + " with \"" + shows + "\"";
        }
        const std::string named = std::to_string(shown.year());
        if (year && *year != named)
            return "the year reads \"" + *year + "\", not " + named;
        return std::nullopt;
    }
};

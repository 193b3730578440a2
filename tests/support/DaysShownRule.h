#pragma once

#include "calendar/DayAvailability.h"
#include "calendar/DaySelection.h"
#include "core/DateValue.h"
#include "support/CalendarInput.h"
#include "support/Recorder.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Calendar;
class CalendarDriver;

// What a pick of a range or a set ends with is what it showed as chosen, step by step. It
// keeps its own account from the days pressed (each of which ChosenIsShownRule holds to the
// cell's date) and the keys that start or drop a range's end, and holds the window to it:
// - A range's first end is the first day pressed, or with Shift and a move of the grid the
//   day the keyboard stood on; Escape with one end drops it. The second press ends the pick
//   with the two ends in date order, and closes the window; but with a day between them that
//   `days` closes, it ends nothing, and no such day is shown in the band.
// - A set gains a day on its first press and loses it on the next; "Done" (a press on it, or
//   Ctrl+Enter) ends the pick with the set in date order once it holds a day, and does
//   nothing before.
// - Escape with no end (for a set, always) closes the window with nothing; nothing else
//   ends or closes it.
// - While open, the controller stands on the first of the month shown (a month's steps count
//   from it), and the shown days carry their signs: a set's days exactly, a range's first end
//   as an end of a band that runs unbroken through the days between; none without one.
class DaysShownRule {
public:
    DaysShownRule(Calendar& calendar, DaySelection::Mode mode, DayAvailability days = {});

    void expect(const CalendarDriver& driver, const CalendarInput& input);
    // After the input, with the days its presses chose (ChosenIsShownRule's choices).
    std::optional<std::string> check(const CalendarDriver& driver, const std::vector<std::optional<DateValue>>& pressed);

private:
    std::optional<std::string> checkSigns(const CalendarDriver& driver) const;
    std::vector<DateValue> expectedSet() const;

    bool closedBetween(DateValue from, DateValue to) const;

    DaySelection::Mode m_mode;
    DayAvailability m_days;
    Recorder m_watch;
    std::optional<std::vector<DateValue>> m_ended; // what the window ended with
    // The account.
    std::optional<DateValue> m_first;
    std::set<std::uint32_t> m_set;
    // What the input before may do.
    std::optional<DateValue> m_anchor; // Shift with a move: the day the keyboard stood on
    bool m_escapes { false }; // Escape reaches the window
    bool m_done { false }; // "Done" is pressed or Ctrl+Enter reaches the window
    std::string m_input;
};

#pragma once

#include "calendar/DayAvailability.h"
#include "core/DateRange.h"
#include "core/DateValue.h"
#include "support/CalendarInput.h"
#include "support/Recorder.h"

#include <optional>
#include <string>
#include <vector>

class Calendar;
class CalendarDriver;

// The date chosen is the date shown, step by step:
// - A day press (a click on a cell, or Enter or Space while a day has the keyboard) chooses
//   exactly the date the cell showed before the input, read off the window; or nothing when
//   the cell held no day that can be chosen (outside the range, or closed by a rule), or was
//   disabled.
// - A click while the list of months is open meets the list first: on the list it is the
//   list's; outside it, it closes the list, and whether the press then goes on to what lies
//   under it is the platform's choice (Qt on X11 hands it on, other desktops drop it), so it
//   chooses the date the cell showed, or nothing, and never another date.
// - No other input chooses anything, and a choice closes the window (with a range or a set,
//   whose days leave Ctrl+Enter to the window, DaysShownRule says when it closes); a day that
//   cannot be chosen is never chosen.
// - With a time of day, a day chosen leaves the window open instead; only a confirmation
//   (Ctrl+Enter, Done, or Enter in the time's field) takes a time, with the day chosen last
//   (the one the calendar opened on before any), and closes the window.
// - While the window is open, the keyboard never rests on a blank, disabled or out-of-range
//   day, nor on one that cannot be chosen, and the labels that are not hidden name the month and the year the grid lays out;
//   the year's label is hidden exactly while the year's field is open.
class ChosenIsShownRule {
public:
    // Watches `calendar`, which offers the days of `days` (a range alone, or with rules); with
    // `choiceCloses` off (a range or a set, whose presses keep it open until DaysShownRule
    // says), a choice may leave it open.
    ChosenIsShownRule(Calendar& calendar, DayAvailability days, bool choiceCloses = true);

    // Before `input` is sent: what it may choose, read off the window as it is now.
    void expect(const CalendarDriver& driver, const CalendarInput& input);
    // After it: the first break of the rule, in words; none if it held.
    std::optional<std::string> check(const CalendarDriver& driver);

    const std::vector<std::optional<DateValue>>& choices() const { return m_choices; }

private:
    // What the input may choose: nothing, exactly the date shown, or (a click that closed a
    // popup) that date or nothing.
    enum class Outcome {
        nothing,
        exactly,
        exactlyOrNothing
    };
    std::optional<std::string> checkWindow(const CalendarDriver& driver) const;

    DayAvailability m_days;
    bool m_choiceCloses;
    Recorder m_watch;
    bool m_withTime { false };
    DateValue m_timeDay { 1, 1, 2000 };
    bool m_confirming { false };
    std::vector<DateValue> m_timeChoices;
    std::vector<std::optional<DateValue>> m_choices;
    Outcome m_outcome { Outcome::nothing };
    std::optional<DateValue> m_shown; // what the pressed cell showed
    int m_pressedCell { 0 };
};

#pragma once

#include "core/DateValue.h"

#include <memory>
#include <string>

class Calendar;
class ControlGroup;
class TodayMark;

// What a screen reader hears of the calendar beyond its texts: the arrows' names and keys,
// the grid as one group named by the month shown, each day by its full date ("Wednesday 16
// December 2026", with ", today"), and a month stepped to by other ways than the grid's keys.
class CalendarSpeech {
public:
    CalendarSpeech(Calendar& calendar, const TodayMark& today);
    ~CalendarSpeech();
    CalendarSpeech(const CalendarSpeech&) = delete;
    CalendarSpeech& operator=(const CalendarSpeech&) = delete;

    const ControlGroup& grid() const { return *m_grid; }
    // Names the grid by the month now shown, and tells it too with `announce`.
    void monthLaidOut(bool announce);
    // Names every day anew, should a screen reader be listening.
    void renameDays();
    void nameDays();

private:
    void describeArrows();
    // ", start of range", ", chosen" and the like, for a pick of more than one day.
    std::string selectionPiece(DateValue day) const;
    // What is heard after a day's date of its marks and rules: ", Christmas Day", ", unavailable".
    std::string dayRulesPiece(DateValue day) const;
    // The day's full name in the shown calendar system, and its Gregorian date after it
    // where that system is another.
    std::string dayInSystem(DateValue date) const;
    std::string gregorianDay(DateValue date) const;

    Calendar& m_calendar;
    const TodayMark& m_today;
    std::unique_ptr<ControlGroup> m_grid;
};

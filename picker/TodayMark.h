#pragma once

#include "core/DateValue.h"

#include <functional>
#include <memory>

class Calendar;
class Timer;

// Today's mark in the grid: which day it is and which cell shows it. It looks at the clock
// again before the next local midnight, or within a minute, so a changed clock or a resumed
// machine is seen too, and moves the mark when the date has changed.
class TodayMark {
public:
    // `onNewDay` runs after the mark has moved to a new date.
    TodayMark(Calendar& calendar, std::function<void()> onNewDay);
    ~TodayMark();
    TodayMark(const TodayMark&) = delete;
    TodayMark& operator=(const TodayMark&) = delete;

    // The day marked; the title keeps the day the window opened.
    DateValue day() const { return m_day; }
    void monthLaidOut();

private:
    void watch();

    Calendar& m_calendar;
    std::function<void()> m_onNewDay;
    DateValue m_day;
    // The cell marked; 0 for none.
    int m_cell { 0 };
    std::unique_ptr<Timer> m_watch;
};

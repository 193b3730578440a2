#pragma once

#include "calendar/DayAvailability.h"
#include "calendar/DayRules.h"
#include "core/DateRange.h"

class Calendar;

// The days a calendar offers. After each layout only the shown days that can be chosen (within
// the range, and closed by no rule) are enabled, and only the arrows that lead to a month
// holding a day of the range.
class RangeLimits {
public:
    explicit RangeLimits(Calendar& calendar);

    const DateRange& range() const { return m_days.range(); }
    // Which days can be chosen; canChoose() is the one answer every path asks.
    const DayAvailability& days() const { return m_days; }
    bool canChoose(DateValue day) const { return m_days.canChoose(day); }
    // Each takes effect on the month shown at once.
    void setRange(const DateRange& range);
    void setRules(const DayRules& rules);
    void monthLaidOut();

private:
    Calendar& m_calendar;
    DayAvailability m_days;
};

#pragma once

#include "core/DateRange.h"

class Calendar;

// The days a calendar offers. After each layout only the shown days within the range are
// enabled, and only the arrows that lead to a month holding one of them.
class RangeLimits {
public:
    explicit RangeLimits(Calendar& calendar);

    const DateRange& range() const { return m_range; }
    // Takes effect on the month shown at once.
    void setRange(const DateRange& range);
    void monthLaidOut();

private:
    Calendar& m_calendar;
    DateRange m_range;
};

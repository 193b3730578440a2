#pragma once

#include "core/DateValue.h"

// The days a calendar offers, first and last included; all supported dates unless narrowed.
struct DateRange {
    DateValue first { 1, 1, DateValue::minimumYear };
    DateValue last { 12, 31, DateValue::maximumYear };

    bool contains(DateValue day) const
    {
        return day.julianDayNumber() >= first.julianDayNumber() && day.julianDayNumber() <= last.julianDayNumber();
    }
    // Whether `month` of `year` holds a day of the range.
    bool meetsMonth(int month, int year) const
    {
        const DateValue firstOfMonth(month, 1, year);
        const DateValue lastOfMonth(month, DateValue::daysInMonth(month, year), year);
        return lastOfMonth.julianDayNumber() >= first.julianDayNumber()
            && firstOfMonth.julianDayNumber() <= last.julianDayNumber();
    }
    // The day itself, or the end of the range nearest to it.
    DateValue clamp(DateValue day) const
    {
        if (day.julianDayNumber() < first.julianDayNumber())
            return first;
        return day.julianDayNumber() > last.julianDayNumber() ? last : day;
    }
    bool isWhole() const { return *this == DateRange {}; }

    friend bool operator==(const DateRange&, const DateRange&) = default;
};

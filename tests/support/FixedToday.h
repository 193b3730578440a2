#pragma once

#include "core/Clock.h"

#include <ctime>

// Pins the clock for the lifetime of the object: to an instant, or to a wall time in the
// local zone as it stands when the object is made (the test mains set UTC).
class FixedToday {
public:
    // Noon of that day: the middle of the day in every zone, away from the clocks' changes.
    FixedToday(int year, int month, int day)
        : FixedToday(year, month, day, 12, 0, 0)
    {
    }
    // A wall time that the zone skipped is read as the C library reads it.
    FixedToday(int year, int month, int day, int hour, int minute, int second)
    {
        std::tm local {};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        Clock::setFixedTime(std::mktime(&local));
    }
    explicit FixedToday(std::time_t instant) { Clock::setFixedTime(instant); }
    ~FixedToday() { Clock::setFixedTime(std::nullopt); }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
};

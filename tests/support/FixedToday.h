#pragma once

#include "core/Clock.h"

#include <ctime>

// Pins "today" for the lifetime of the object; tests run in UTC (see the test main).
class FixedToday {
public:
    FixedToday(int year, int month, int day)
    {
        std::tm noon {};
        noon.tm_year = year - 1900;
        noon.tm_mon = month - 1;
        noon.tm_mday = day;
        noon.tm_hour = 12;
        Clock::setFixedTime(timegm(&noon));
    }
    ~FixedToday() { Clock::setFixedTime(std::nullopt); }
    FixedToday(const FixedToday&) = delete;
    FixedToday& operator=(const FixedToday&) = delete;
};

#pragma once

#include "calendar/DayMarks.h"
#include "calendar/DisabledDays.h"

#include <memory>

// What a calendar is told of its days besides the range: the marks of a file, some closing
// their days, and the weekdays and dates that cannot be chosen.
struct DayRules {
    std::shared_ptr<const DayMarks> marks;
    DisabledDays disabled;

    bool isEmpty() const { return (!marks || marks->isEmpty()) && disabled.isEmpty(); }
};

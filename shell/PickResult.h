#pragma once

#include "core/DateValue.h"
#include "core/TimeOfDay.h"

#include <optional>

// What --pick's calendar gave back: the day chosen (nothing when it closed without one), the
// time with it under --time, and whether --timeout closed it.
struct PickResult {
    std::optional<DateValue> day;
    std::optional<TimeOfDay> time;
    bool timedOut { false };
};

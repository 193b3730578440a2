#pragma once

#include "core/DateValue.h"
#include "core/LocalDateTime.h"

#include <optional>
#include <vector>

// What --pick's calendar gave back: the day chosen (nothing when it closed without one), with
// --time the local time confirmed with it (the day is given only with it then), and whether
// --timeout closed it.
struct PickResult {
    std::optional<DateValue> day;
    // Every day chosen, in date order: the one day, a range's two ends or a set's days.
    std::vector<DateValue> days;
    std::optional<LocalDateTime> time;
    bool timedOut { false };
};

#pragma once

#include "core/DateValue.h"
#include "core/LocalDateTime.h"

#include <optional>

// What --pick's calendar gave back: the day chosen (nothing when it closed without one), with
// --time the local time confirmed with it (the day is given only with it then), and whether
// --timeout closed it.
struct PickResult {
    std::optional<DateValue> day;
    std::optional<LocalDateTime> time;
    bool timedOut { false };
};

#pragma once

#include "calendar/DayMark.h"
#include "core/DateValue.h"

#include <functional>

// A mark that recurs by a rule: its days are worked out only for the days asked about, so a
// rule with no end costs nothing for the years nobody shows.
class MarkRepeats {
public:
    using Visit = std::function<void(DateValue day, const DayMark& mark)>;

    virtual ~MarkRepeats() = default;
    // Calls `visit` for each day from `first` to `last` the rule marks, in order.
    virtual void eachIn(DateValue first, DateValue last, const Visit& visit) const = 0;
};

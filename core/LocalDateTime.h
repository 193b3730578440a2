#pragma once

#include "core/DateValue.h"
#include "core/TimeOfDay.h"

#include <ctime>
#include <string>
#include <string_view>
#include <variant>

// A day and a time of day on the local clock (the zone TZ names, as the C library reads it),
// as one instant. Built on mktime and localtime_r: the standard library here (GCC 12) has no
// std::chrono time-zone database.
class LocalDateTime {
public:
    // Where the clocks skip the time asked for: they go from `from` straight to `to`.
    struct Gap {
        TimeOfDay from;
        TimeOfDay to;
    };

    // `time` on `day`: the first of the two instants where the clocks go back over it; the
    // gap where they skip it.
    static std::variant<LocalDateTime, Gap> resolve(DateValue day, TimeOfDay time);

    DateValue day() const { return m_day; }
    TimeOfDay time() const { return m_time; }
    std::time_t instant() const { return m_instant; }
    // Whether the clocks show the time twice that day; instant() is the first.
    bool comesTwice() const { return m_twice; }

    // Written by a pattern DateValue::checkFormat accepts, byte for byte: the date's
    // conversions as for the day, the time's (%H, %M, %I, %p, %s, %z, %Z, ...) for the instant.
    std::string formatted(std::string_view pattern) const;

private:
    LocalDateTime(DateValue day, TimeOfDay time, std::time_t instant, bool twice);

    DateValue m_day;
    TimeOfDay m_time;
    std::time_t m_instant;
    bool m_twice;
};

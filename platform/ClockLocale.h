#pragma once

#include "core/TimeOfDay.h"
#include "platform/DateLocale.h"

#include <optional>
#include <string>

// A locale's clock: 24 hours, or 12 with its texts for the two halves of the day, as the
// toolkit's data for the locale write a short time. The calendar's own locale keeps 24 hours.
class ClockLocale {
public:
    explicit ClockLocale(const DateLocale& locale);

    bool isTwelveHour() const { return m_twelveHour; }
    // "AM" and "PM", "午前" and "午後"; empty on a 24-hour clock.
    const std::string& beforeNoon() const { return m_beforeNoon; }
    const std::string& afterNoon() const { return m_afterNoon; }
    // `time` as the locale writes it short: "14:30", "2:30 PM", "오후 2:30".
    std::string written(TimeOfDay time) const;
    // A typed time: as written() writes it, or in 24 hours; nothing when it says no time.
    std::optional<TimeOfDay> read(const std::string& text) const;

private:
    std::string m_name;
    bool m_twelveHour { false };
    std::string m_beforeNoon;
    std::string m_afterNoon;
};

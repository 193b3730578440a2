#include "core/Clock.h"

namespace {
std::optional<std::time_t> fixedTime;
}

std::time_t Clock::now()
{
    return fixedTime ? *fixedTime : std::time(nullptr);
}

void Clock::setFixedTime(std::optional<std::time_t> fixed)
{
    fixedTime = fixed;
}

std::chrono::seconds Clock::untilLocalMidnight()
{
    const std::time_t time = now();
    std::tm local {};
    if (!localtime_r(&time, &local))
        return std::chrono::hours(24);
    // The next day's midnight as the zone sees it, whatever the length of this day.
    std::tm midnight = local;
    midnight.tm_mday += 1;
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;
    const std::time_t next = std::mktime(&midnight);
    return std::chrono::seconds(next > time ? next - time : 1);
}

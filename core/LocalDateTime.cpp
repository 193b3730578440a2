#include "core/LocalDateTime.h"

#include "core/IException.h"
#include "core/MessageText.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

namespace {

constexpr std::time_t secondsPerHour = 3600;
constexpr std::time_t secondsPerDay = 24 * secondsPerHour;

// The clock's reading at `instant`, counted as if it were UTC: seconds since 1970-01-01 00:00
// on the local calendar.
std::time_t clockReading(std::time_t instant)
{
    std::tm local {};
    if (!localtime_r(&instant, &local))
        throw IException(translated("DateValue", "The local time is not available."));
    return instant + local.tm_gmtoff;
}

TimeOfDay timeOfReading(std::time_t reading)
{
    const std::time_t intoDay = ((reading % secondsPerDay) + secondsPerDay) % secondsPerDay;
    return TimeOfDay(static_cast<int>(intoDay / secondsPerHour), static_cast<int>(intoDay % secondsPerHour / 60));
}

} // namespace

LocalDateTime::LocalDateTime(DateValue day, TimeOfDay time, std::time_t instant, bool twice)
    : m_day(day)
    , m_time(time)
    , m_instant(instant)
    , m_twice(twice)
{
}

std::variant<LocalDateTime, LocalDateTime::Gap> LocalDateTime::resolve(DateValue date, TimeOfDay time)
{
    const std::chrono::sys_days midnight { std::chrono::year(date.year()) / date.month() / date.day() };
    const std::time_t wanted = midnight.time_since_epoch().count() * secondsPerDay + time.minutesSinceMidnight() * 60;
    // Every offset the zone has within a day and a bit either side (its rules change no
    // faster than that), then each instant that one of them reads as the time wanted. mktime
    // alone cannot say which readings exist: for a skipped time it guesses from the last
    // offset it saw, and it gives one of two doubled ones.
    std::set<long> offsets;
    for (std::time_t at = wanted - 30 * secondsPerHour; at <= wanted + 30 * secondsPerHour; at += secondsPerHour / 4)
        offsets.insert(static_cast<long>(clockReading(at) - at));
    std::vector<std::time_t> instants;
    for (const long offset : offsets) {
        const std::time_t instant = wanted - offset;
        if (clockReading(instant) == wanted)
            instants.push_back(instant);
    }
    if (!instants.empty())
        return LocalDateTime(date, time, *std::min_element(instants.begin(), instants.end()), instants.size() > 1);
    // Skipped: the first instant the clocks read past it is where they jumped.
    std::time_t before = wanted - 30 * secondsPerHour;
    std::time_t after = wanted + 30 * secondsPerHour;
    while (after - before > 1) {
        const std::time_t middle = before + (after - before) / 2;
        (clockReading(middle) > wanted ? after : before) = middle;
    }
    return Gap { timeOfReading(clockReading(before) + 1), timeOfReading(clockReading(after)) };
}

std::string LocalDateTime::formatted(std::string_view pattern) const
{
    DateValue::checkFormat(pattern);
    std::tm fields {};
    if (!localtime_r(&m_instant, &fields))
        throw IException(translated("DateValue", "The local time is not available."));
    // strftime gives 0 both for "too small" and for an empty result; a trailing mark tells
    // them apart, and the buffer grows until the whole text fits.
    const std::string marked = std::string(pattern) + '.';
    const std::size_t enough = marked.size() * (DateValue::maximumFieldWidth + 128);
    for (std::vector<char> buffer(marked.size() * 4 + 64); buffer.size() <= 2 * enough; buffer.resize(buffer.size() * 2)) {
        const std::size_t length = std::strftime(buffer.data(), buffer.size(), marked.c_str(), &fields);
        if (length > 0)
            return std::string(buffer.data(), length - 1);
    }
    throw IException(translated("DateValue", "The date could not be written in that format."));
}

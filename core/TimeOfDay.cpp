/*
 * Reads, computes and writes times of day held as a single count of minutes since midnight. Typed
 * text is trimmed and tried as a 24-hour time, then as a 12-hour time with a mark for its half of
 * the day; both ways end in the same digit parser, which differs only in the largest hour it
 * takes. Text that says no time gives an empty optional, while numbers out of range given to the
 * constructor throw.
 */
#include "core/TimeOfDay.h"

#include "core/Clock.h"
#include "core/IException.h"
#include "core/MessageText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

// One or two decimal digits, nothing else.
std::optional<int> smallNumber(std::string_view digits)
{
    // At most two digits pass, so the value stays within 0 to 99 and the conversion below cannot
    // fail or overflow.
    if (digits.empty() || digits.size() > 2
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Whether `text` is `half`, ASCII letters compared without their case; the locale's other
// letters (as in "午後") compare as bytes.
bool sameHalf(std::string_view text, std::string_view half)
{
    // The sizes must match first, since std::equal reads as many bytes of the half as the text
    // has.
    return !half.empty() && text.size() == half.size()
        && std::equal(text.begin(), text.end(), half.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// "H:MM" or "HH:MM" with the hour no larger than `largest`.
std::optional<std::pair<int, int>> clockDigits(std::string_view text, int largest)
{
    const std::size_t colon = text.find(':');
    // Exactly two characters must follow the first colon: "9:5" is refused here, though a single
    // digit would satisfy smallNumber, and so is "9:30:00".
    if (colon == std::string_view::npos || text.size() - colon - 1 != 2)
        return std::nullopt;
    const auto hour = smallNumber(text.substr(0, colon));
    const auto minute = smallNumber(text.substr(colon + 1));
    if (!hour || !minute || *hour > largest || *minute > 59)
        return std::nullopt;
    return std::pair { *hour, *minute };
}

} // namespace

TimeOfDay::TimeOfDay(int hour, int minute)
    : m_minutes(hour * 60 + minute)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        throw IException("There is no such time of day.");
}

TimeOfDay TimeOfDay::now()
{
    const std::time_t now = Clock::now();
    std::tm local {};
    if (!localtime_r(&now, &local))
        throw IException(translated("DateValue", "The local time is not available."));
    return TimeOfDay(local.tm_hour, local.tm_min);
}

std::optional<TimeOfDay> TimeOfDay::fromText(std::string_view text)
{
    const auto digits = clockDigits(text, 23);
    if (!digits)
        return std::nullopt;
    return TimeOfDay(digits->first, digits->second);
}

std::optional<TimeOfDay> TimeOfDay::fromClockText(std::string_view text, std::string_view beforeNoon, std::string_view afterNoon)
{
    text = trimmed(text);
    if (const auto plain = fromText(text))
        return plain;
    // The half of the day after the digits, or before them.
    for (const bool last : { true, false }) {
        for (const auto& [half, later] : { std::pair { beforeNoon, false }, std::pair { afterNoon, true } }) {
            // Something must be left beside the mark, and an empty half, the default, matches
            // nothing.
            if (half.empty() || text.size() <= half.size())
                continue;
            const std::string_view mark = last ? text.substr(text.size() - half.size()) : text.substr(0, half.size());
            if (!sameHalf(mark, half))
                continue;
            const std::string_view rest
                = trimmed(last ? text.substr(0, text.size() - half.size()) : text.substr(half.size()));
            const auto digits = clockDigits(rest, 12);
            // A 12-hour clock has no hour 0, so "0:30 PM" is refused.
            if (!digits || digits->first == 0)
                continue;
            // Hour 12 counts as 0 before the half is added: 12:05 before noon becomes 00:05, and
            // after noon 12:05.
            return TimeOfDay(digits->first % 12 + (later ? 12 : 0), digits->second);
        }
    }
    return std::nullopt;
}

TimeOfDay TimeOfDay::steppedBy(int minutes) const
{
    // The first remainder keeps the sum small for any step; adding a day lifts a negative one.
    // From 00:10 by -20: -10, then 1430, which is 23:50.
    const int moved = ((m_minutes + minutes % minutesPerDay) % minutesPerDay + minutesPerDay) % minutesPerDay;
    return TimeOfDay(moved / 60, moved % 60);
}

TimeOfDay TimeOfDay::roundedUpTo(int step) const
{
    if (step <= 1)
        return *this;
    // Integer division rounds up to a multiple: 14:50 is 890, and with a step of 15 gives 904 / 15
    // * 15 = 900, 15:00. From 23:50 it gives 1440, which wraps to 00:00.
    const int rounded = (m_minutes + step - 1) / step * step;
    return rounded >= minutesPerDay ? TimeOfDay(0, 0) : TimeOfDay(rounded / 60, rounded % 60);
}

std::string TimeOfDay::asString() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", hour(), minute());
    return text;
}

#include "core/DateValue.h"

#include "core/Clock.h"
#include "core/IException.h"

#include <array>
#include <cstdio>
#include <ctime>

using namespace std::chrono;

// Inside DateValue, year(), month() and day() name its own members.
using Year = std::chrono::year;
using Month = std::chrono::month;
using Day = std::chrono::day;

namespace {

// Julian day number of 1 January 1970, the epoch of sys_days.
constexpr long long unixEpochJulianDay = 2440588;

constexpr long long julianDayOf(year_month_day date)
{
    return sys_days(date).time_since_epoch().count() + unixEpochJulianDay;
}

constexpr long long firstJulianDay = julianDayOf(Year(DateValue::minimumYear) / January / 1);
constexpr long long lastJulianDay = julianDayOf(Year(DateValue::maximumYear) / December / 31);

const std::string rangeText = "01-01-1000 to 12-31-9999";

void checkYear(int y)
{
    if (y < DateValue::minimumYear || y > DateValue::maximumYear)
        throw IException("The year " + std::to_string(y) + " is outside the supported dates, " + rangeText + ".");
}

} // namespace

DateValue::DateValue(year_month_day date)
{
    if (!date.ok())
        throw IException("There is no such date.");
    checkYear(static_cast<int>(date.year()));
    m_julianDay = static_cast<std::uint32_t>(julianDayOf(date));
}

DateValue::DateValue(int yearNumber, int dayOfYear)
    : DateValue(Year(yearNumber) / January / 1)
{
    const int length = Year(yearNumber).is_leap() ? 366 : 365;
    if (dayOfYear < 1 || dayOfYear > length)
        throw IException(
            "Day " + std::to_string(dayOfYear) + " is not a day of the year " + std::to_string(yearNumber) + ".");
    m_julianDay += static_cast<std::uint32_t>(dayOfYear - 1);
}

DateValue::DateValue(int monthNumber, int dayNumber, int yearNumber)
    : DateValue([&] {
        checkYear(yearNumber);
        if (monthNumber < 1 || monthNumber > 12 || dayNumber < 1 || dayNumber > 31)
            throw IException("There is no such date.");
        return Year(yearNumber) / Month(static_cast<unsigned>(monthNumber)) / Day(static_cast<unsigned>(dayNumber));
    }())
{
}

DateValue DateValue::today()
{
    const std::time_t now = Clock::now();
    std::tm local {};
    if (!localtime_r(&now, &local))
        throw IException("The local time is not available.");
    return DateValue(local.tm_year + 1900, local.tm_yday + 1);
}

int DateValue::daysInMonth(int monthNumber, int yearNumber)
{
    if (monthNumber < 1 || monthNumber > 12)
        throw IException("There is no month " + std::to_string(monthNumber) + ".");
    const auto last = Year(yearNumber) / Month(static_cast<unsigned>(monthNumber)) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::string DateValue::weekdayName(unsigned weekdayIndex)
{
    static const std::array<const char*, 7> names { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
        "Saturday", "Sunday" };
    return names.at(weekdayIndex);
}

std::string DateValue::monthName(int monthNumber)
{
    static const std::array<const char*, 12> names { "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December" };
    if (monthNumber < 1 || monthNumber > 12)
        throw IException("There is no month " + std::to_string(monthNumber) + ".");
    return names[static_cast<std::size_t>(monthNumber - 1)];
}

year_month_day DateValue::ymd() const
{
    return year_month_day(sys_days(std::chrono::days(static_cast<long long>(m_julianDay) - unixEpochJulianDay)));
}

int DateValue::year() const { return static_cast<int>(ymd().year()); }
int DateValue::month() const { return static_cast<int>(static_cast<unsigned>(ymd().month())); }
int DateValue::day() const { return static_cast<int>(static_cast<unsigned>(ymd().day())); }

IException DateValue::outOfRange(const std::string& step) const
{
    return IException(step + " " + asString() + " leaves the supported dates, " + rangeText + ".");
}

DateValue& DateValue::addDays(long long count)
{
    // Compare against the distance left rather than adding first: no overflow whatever
    // `count` is.
    const long long current = m_julianDay;
    if (count > lastJulianDay - current || count < firstJulianDay - current)
        throw outOfRange("Adding " + std::to_string(count) + " days to");
    m_julianDay = static_cast<std::uint32_t>(current + count);
    return *this;
}

DateValue& DateValue::subtractDays(long long count)
{
    // Any count beyond the whole range fails; checking first keeps -count from overflowing.
    constexpr long long span = lastJulianDay - firstJulianDay;
    if (count > span || count < -span)
        throw outOfRange("Subtracting " + std::to_string(count) + " days from");
    return addDays(-count);
}

std::string DateValue::asString() const
{
    const year_month_day date = ymd();
    std::array<char, 16> text {};
    std::snprintf(text.data(), text.size(), "%02u-%02u-%02d", static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()), static_cast<int>(date.year()) % 100);
    return text.data();
}

/*
 * Turns a libical time into the calendar day it has on the local clock. A time in UTC or with a
 * zone goes through UTC and time_t to localtime_r; dates and floating times keep their written
 * day, and both paths end in the same range check.
 */
#include "calendar/ICalendarTime.h"

#include <chrono>
#include <ctime>

std::optional<DateValue> ICalendarTime::localDay(icaltimetype time)
{
    if (icaltime_is_null_time(time))
        return std::nullopt;
    int year = time.year, month = time.month, day = time.day;
    // 23:30 UTC on 31 December is 1 January of the next year on a clock an hour ahead.
    if (!time.is_date && (icaltime_is_utc(time) || time.zone)) {
        // Through UTC to the local clock; time_t holds every year the calendar shows.
        const icaltimetype utc = icaltime_convert_to_zone(time, icaltimezone_get_utc_timezone());
        using namespace std::chrono;
        const year_month_day date { std::chrono::year(utc.year), std::chrono::month(static_cast<unsigned>(utc.month)),
            std::chrono::day(static_cast<unsigned>(utc.day)) };
        if (!date.ok())
            return std::nullopt;
        const std::time_t seconds = static_cast<std::time_t>(
            (sys_days(date).time_since_epoch() + hours(utc.hour) + minutes(utc.minute) + std::chrono::seconds(utc.second))
            / std::chrono::seconds(1));
        std::tm local {};
        if (!localtime_r(&seconds, &local))
            return std::nullopt;
        year = local.tm_year + 1900;
        month = local.tm_mon + 1;
        day = local.tm_mday;
    }
    // The month is tested before daysInMonth is asked about it.
    if (year < DateValue::minimumYear || year > DateValue::maximumYear || month < 1 || month > 12 || day < 1
        || day > DateValue::daysInMonth(month, year))
        return std::nullopt;
    return DateValue(month, day, year);
}

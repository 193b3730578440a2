#include "core/DateValue.h"

#include "core/Clock.h"
#include "core/DateFormats.h"
#include "core/IException.h"
#include "core/MessageText.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

using namespace std::chrono;

// Inside DateValue, year(), month() and day() name its own members.
using Year = std::chrono::year;
using Month = std::chrono::month;
using Day = std::chrono::day;
using Weekday = std::chrono::weekday;

namespace {

// Julian day number of 1 January 1970, the epoch of sys_days.
constexpr long long unixEpochJulianDay = 2440588;

constexpr long long julianDayOf(year_month_day date)
{
    // sys_days counts 1 January 1970 as 0, so 2 January 1970 becomes 2440589. chrono applies
    // Gregorian rules to every year, those before 1582 included.
    return sys_days(date).time_since_epoch().count() + unixEpochJulianDay;
}

// The bounds are 2086303 and 5373484, so a day number between them fits the 32 bits of
// m_julianDay.
constexpr long long firstJulianDay = julianDayOf(Year(DateValue::minimumYear) / January / 1);
constexpr long long lastJulianDay = julianDayOf(Year(DateValue::maximumYear) / December / 31);

// The translated message in checkYear spells out the same dates, so both texts must change
// together with minimumYear and maximumYear.
const std::string rangeText = "01-01-1000 to 12-31-9999";

// The C library's tm_wday counts from Sunday (0), as chrono's C encoding does.
int cLibraryWeekday(Weekday day) { return static_cast<int>(day.c_encoding()); }

void checkYear(int y)
{
    if (y < DateValue::minimumYear || y > DateValue::maximumYear)
        throw IException(filled(translated("DateValue", "The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999."),
            { std::to_string(y) }));
}

} // namespace

DateValue::DateValue(year_month_day date)
{
    // Must come before the conversion: sys_days would roll 30 February 2023 over to 2 March
    // instead of failing.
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
    // Day 60 adds 59 to 1 January: 1 March in 2023, but 29 February in 2024.
    m_julianDay += static_cast<std::uint32_t>(dayOfYear - 1);
}

DateValue::DateValue(int monthNumber, int dayNumber, int yearNumber)
    : DateValue([&] {
        // The ints are checked before the casts because chrono's month and day hold only small
        // numbers, and a month of 257 could turn into a valid one. A day such as 31 April passes
        // here and is refused by ok() in the constructor this delegates to.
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
        throw IException(translated("DateValue", "The local time is not available."));
    // tm_year counts from 1900 and tm_yday from 0: 1 February 2026 arrives as 126 and 31 and
    // becomes DateValue(2026, 32).
    return DateValue(local.tm_year + 1900, local.tm_yday + 1);
}

int DateValue::daysInMonth(int monthNumber, int yearNumber)
{
    if (monthNumber < 1 || monthNumber > 12)
        throw IException("There is no month " + std::to_string(monthNumber) + ".");
    // Only the month is checked, not the year against the supported range. February has 29 days in
    // 2000 but 28 in 1900.
    const auto last = Year(yearNumber) / Month(static_cast<unsigned>(monthNumber)) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::string DateValue::weekdayName(Weekday day)
{
    static const std::array<const char*, 7> names { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
        "Saturday" };
    return names.at(day.c_encoding());
}

std::string DateValue::monthName(int monthNumber)
{
    static const std::array<const char*, 12> names { "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December" };
    if (monthNumber < 1 || monthNumber > 12)
        throw IException("There is no month " + std::to_string(monthNumber) + ".");
    return names[static_cast<std::size_t>(monthNumber - 1)];
}

std::string DateValue::fullName() const
{
    return weekdayName() + " " + std::to_string(day()) + " " + monthName() + " " + std::to_string(year());
}

int DateValue::isoWeekOf(sys_days when)
{
    // A week belongs to the year of its Thursday; that year's week 1 holds its first Thursday.
    const sys_days thursday = when - (Weekday(when) - Monday) + days(3);
    const sys_days newYear = sys_days(year_month_day(thursday).year() / January / 1);
    return static_cast<int>((thursday - newYear).count() / 7) + 1;
}

int DateValue::isoWeek() const { return isoWeekOf(sysDays()); }

sys_days DateValue::sysDays() const
{
    return sys_days(std::chrono::days(static_cast<long long>(m_julianDay) - unixEpochJulianDay));
}

Weekday DateValue::weekday() const { return Weekday(sysDays()); }

// Each of these three converts the day number afresh, so code that needs several fields calls
// ymd() once.
int DateValue::year() const { return static_cast<int>(ymd().year()); }
int DateValue::month() const { return static_cast<int>(static_cast<unsigned>(ymd().month())); }
int DateValue::day() const { return static_cast<int>(static_cast<unsigned>(ymd().day())); }

// Returns the exception for the caller to throw. It must be built before m_julianDay changes,
// since it names the date being left.
IException DateValue::outOfRange(const std::string& step) const
{
    return IException(step + " " + asString() + " leaves the supported dates, " + rangeText + ".");
}

DateValue& DateValue::addDays(long long count)
{
    // Compare against the distance left rather than adding first: no overflow whatever
    // `count` is.
    const long long current = m_julianDay;
    // On 31 December 9999 the distance left is 0, so a count of 1 throws while 0 and negative
    // counts down to the first day pass.
    if (count > lastJulianDay - current || count < firstJulianDay - current)
        throw outOfRange("Adding " + std::to_string(count) + " days to");
    m_julianDay = static_cast<std::uint32_t>(current + count);
    return *this;
}

DateValue& DateValue::subtractDays(long long count)
{
    // Any count beyond the whole range fails; checking first keeps -count from overflowing.
    constexpr long long span = lastJulianDay - firstJulianDay;
    // A count within the span can still be too large for this particular date; addDays refuses it
    // then.
    if (count > span || count < -span)
        throw outOfRange("Subtracting " + std::to_string(count) + " days from");
    return addDays(-count);
}

std::string DateValue::asString() const
{
    return formatted(DateFormats::shortDate);
}

std::optional<DateValue> DateValue::fromText(std::string_view text)
{
    // Fields of exactly this many decimal digits, at these places.
    struct Field {
        std::size_t at, length;
    };
    // The size is tested first, so that places 4 and 7 exist when they are read.
    const bool dashed = text.size() == 10 && text[4] == '-' && text[7] == '-';
    if (!dashed && text.size() != 8)
        return std::nullopt;
    const std::array<Field, 3> fields = dashed ? std::array<Field, 3> { { { 0, 4 }, { 5, 2 }, { 8, 2 } } }
                                               : std::array<Field, 3> { { { 0, 4 }, { 4, 2 }, { 6, 2 } } };
    std::array<int, 3> values {};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view digits = text.substr(fields[i].at, fields[i].length);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), values[i]);
        // from_chars stops at the first character that is no digit, so "1a" fails the end test. It
        // does accept a minus, so "-1" has to be refused by its first character.
        if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-'
            || digits.front() == '+')
            return std::nullopt;
    }
    // Month and day have two digits here, so they fit chrono's types without a range check; 00 or
    // 13 as a month fails ok().
    const year_month_day date = Year(values[0]) / Month(static_cast<unsigned>(values[1]))
        / Day(static_cast<unsigned>(values[2]));
    if (!date.ok() || values[0] < minimumYear || values[0] > maximumYear)
        return std::nullopt;
    return DateValue(date);
}

void DateValue::checkFormat(std::string_view pattern)
{
    // What glibc's strftime converts: after '%', GNU flags, a field width, then a conversion,
    // or E or O and one of the conversions glibc takes with that modifier. Everything else
    // it would copy through as it stands, so it is refused here.
    constexpr std::string_view flags = "_-0^#";
    constexpr std::string_view plain = "%ABCDFGHIMPRSTUVWXYZabcdeghjklmnprstuwxyz";
    constexpr std::string_view withE = "%CPRTXYZcnprstuxyz";
    constexpr std::string_view withO = "%BCGHIMPRSTUVWZbdeghjklmnprstuwyz";
    // strftime reads a C string: a NUL would silently end the format there.
    if (pattern.find('\0') != std::string_view::npos)
        throw IException(translated("DateValue", "The format holds a NUL byte."));
    // After a valid conversion i rests on its last character and the loop steps past it, so the
    // second sign of "%%" does not start another conversion.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%')
            continue;
        const std::size_t start = i++;
        while (i < pattern.size() && flags.find(pattern[i]) != std::string_view::npos)
            ++i;
        const std::size_t widthStart = i;
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9')
            ++i;
        // Leading zeros were already taken as flags, so "%01024Y" has the width 1024 and passes.
        // More than four digits are refused before std::stoi runs, which keeps it from
        // overflowing.
        const std::string_view width = pattern.substr(widthStart, i - widthStart);
        std::string_view accepted = plain;
        if (i < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'O'))
            accepted = pattern[i++] == 'E' ? withE : withO;
        const std::string_view conversion = pattern.substr(start, std::min(i + 1, pattern.size()) - start);
        // A pattern that ends inside a conversion, such as "100%", is caught by the size test,
        // which must precede the read of pattern[i].
        if (i >= pattern.size() || accepted.find(pattern[i]) == std::string_view::npos)
            throw IException(filled(translated("DateValue", "%1 is no conversion of a date."), { quotedForMessage(conversion) }));
        // A width pads the output; past this, a typo could ask for gigabytes.
        if (width.size() > 4 || (!width.empty() && std::stoi(std::string(width)) > maximumFieldWidth))
            throw IException(filled(translated("DateValue", "%1 is wider than %2 characters."),
                { quotedForMessage(conversion), std::to_string(maximumFieldWidth) }));
    }
}

namespace {

// The day's first instant as %s, %z and %Z describe it: the fields to write, and where the
// zone skipped the day whole, the instant the clocks jumped over it.
struct FirstInstant {
    std::tm fields;
    std::optional<std::time_t> jump;
};

bool localDateAfter(std::time_t time, const std::tm& day)
{
    std::tm local {};
    if (!localtime_r(&time, &local))
        return false;
    return std::tie(local.tm_year, local.tm_mon, local.tm_mday) > std::tie(day.tm_year, day.tm_mon, day.tm_mday);
}

// The first instant whose local date comes after `day`, searched within two days of `near`.
// mktime cannot say it: for a time the clocks skipped, its answer depends on the offset of
// whatever it was last asked.
std::time_t firstInstantAfter(const std::tm& day, std::time_t near)
{
    constexpr std::time_t twoDays = 2 * 24 * 3600;
    std::time_t before = near - twoDays;
    std::time_t after = near + twoDays;
    while (after - before > 1) {
        const std::time_t middle = before + (after - before) / 2;
        (localDateAfter(middle, day) ? after : before) = middle;
    }
    return after;
}

// The first instant of `day` (a date at 00:00) in local time, with its zone: midnight, the
// earlier one where the clocks go back over it, the first time the day has where they skip
// it; for a day the zone skipped whole, the instant they jumped over it. The date fields stay
// the day's own.
FirstInstant firstInstantOf(const std::tm& day)
{
    std::optional<std::tm> first;
    std::optional<std::time_t> firstTime;
    std::optional<std::time_t> anyTime;
    // Either reading of a doubled midnight, and the zone's own guess.
    for (const int daylight : { -1, 0, 1 }) {
        std::tm probe = day;
        probe.tm_isdst = daylight;
        const std::time_t time = std::mktime(&probe);
        if (time == -1)
            continue;
        anyTime = time;
        std::tm local {};
        if (!localtime_r(&time, &local) || local.tm_year != day.tm_year || local.tm_mon != day.tm_mon
            || local.tm_mday != day.tm_mday)
            continue;
        if (!firstTime || time < *firstTime) {
            firstTime = time;
            first = local;
        }
    }
    if (first)
        return { *first, std::nullopt };
    std::tm fields = day;
    if (!anyTime)
        return { fields, std::nullopt };
    // Skipped whole: the zone as it stood once the clocks had jumped.
    const std::time_t jump = firstInstantAfter(day, *anyTime);
    std::tm jumped {};
    if (!localtime_r(&jump, &jumped))
        return { fields, std::nullopt };
    fields.tm_isdst = jumped.tm_isdst;
    fields.tm_gmtoff = jumped.tm_gmtoff;
    fields.tm_zone = jumped.tm_zone;
    return { fields, jump };
}

// `pattern` with each %s conversion, flags and width included, written out for `time`:
// strftime's own %s reads the fields through mktime, which cannot reach an instant whose
// day the clocks skipped.
std::string withSecondsWritten(std::string_view pattern, std::time_t time)
{
    std::tm local {};
    localtime_r(&time, &local);
    std::string written;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            written += pattern[i];
            continue;
        }
        // checkFormat has vouched for the pattern: flags, a width, E or O, a conversion.
        const std::size_t start = i++;
        while (std::string_view("_-0^#").find(pattern[i]) != std::string_view::npos)
            ++i;
        while (pattern[i] >= '0' && pattern[i] <= '9')
            ++i;
        if (pattern[i] == 'E' || pattern[i] == 'O')
            ++i;
        const std::string conversion(pattern.substr(start, i + 1 - start));
        if (pattern[i] != 's') {
            written += conversion;
            continue;
        }
        std::array<char, 64 + DateValue::maximumFieldWidth> seconds {};
        const std::size_t length = std::strftime(seconds.data(), seconds.size(), conversion.c_str(), &local);
        written.append(seconds.data(), length);
    }
    return written;
}

} // namespace

std::string DateValue::formatted(std::string_view pattern) const
{
    checkFormat(pattern);
    const year_month_day date = ymd();
    std::tm fields {};
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    const FirstInstant first = firstInstantOf(fields);
    fields = first.fields;
    const std::string shown = first.jump ? withSecondsWritten(pattern, *first.jump) : std::string(pattern);
    fields.tm_wday = cLibraryWeekday(weekday());
    fields.tm_yday = static_cast<int>(m_julianDay - DateValue(fields.tm_year + 1900, 1).m_julianDay);

    // strftime gives 0 both for "too small" and for an empty result; a trailing mark tells
    // them apart, and the buffer grows until the whole text fits.
    const std::string marked = shown + '.';
    const std::size_t enough = marked.size() * (maximumFieldWidth + 128);
    for (std::vector<char> buffer(marked.size() * 4 + 64); buffer.size() <= 2 * enough; buffer.resize(buffer.size() * 2)) {
        const std::size_t length = std::strftime(buffer.data(), buffer.size(), marked.c_str(), &fields);
        if (length > 0)
            return std::string(buffer.data(), length - 1);
    }
    throw IException(translated("DateValue", "The date could not be written in that format."));
}

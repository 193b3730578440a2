/*
 * Turns Julian day numbers into the months, years and texts of one calendar and back, through ICU.
 * Months come from monthOf, which reads day and year numbers off the arithmetic calendar and keeps
 * its results; names, year labels and dates go through formattedAt, which works on a clone of the
 * writing calendar. Const methods move the arithmetic calendar and fill the kept lists, so one
 * object must not serve two threads at once, and the reference atDay returns holds its day only
 * until the next call that moves it.
 */
#include "calendar/CalendarSystem.h"

#include "core/IException.h"
#include "core/MessageText.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Kind = CalendarSystem::Kind;

struct KindName {
    Kind kind;
    const char* name; // the program's name, also ICU's calendar keyword value
};
// nameOf, kindNamed and allKinds read this one table, so a new kind needs a row here: without it
// nameOf answers "gregorian" and allKinds leaves the kind out.
constexpr std::array<KindName, 7> kindNames { {
    { Kind::gregorian, "gregorian" },
    { Kind::persian, "persian" },
    { Kind::islamicCivil, "islamic-civil" },
    { Kind::islamicUmalqura, "islamic-umalqura" },
    { Kind::hebrew, "hebrew" },
    { Kind::buddhist, "buddhist" },
    { Kind::japanese, "japanese" },
} };

// The Julian day number of 1 January 1970, where ICU's milliseconds count from.
constexpr long long unixEpochJulianDay = 2440588;
constexpr double millisecondsPerDay = 86400000.0;

const long long firstSupportedDay = DateValue(1, 1, DateValue::minimumYear).julianDayNumber();
const long long lastSupportedDay = DateValue(12, 31, DateValue::maximumYear).julianDayNumber();

// Midnight GMT at the start of the day, matching the zone makeCalendar sets: Julian day 2440589
// gives 86400000.0, which is 2 January 1970. Earlier days than 1970 come out negative.
UDate udateOf(long long julianDay) { return static_cast<double>(julianDay - unixEpochJulianDay) * millisecondsPerDay; }

// A null `calendar` leaves the locale's own default in place. With one, "fa-IR" and "persian"
// become fa_IR with the keyword calendar=persian, which decides what ICU creates.
icu::Locale icuLocale(const std::string& name, const char* calendar)
{
    std::string underscored = name;
    std::replace(underscored.begin(), underscored.end(), '-', '_');
    // "fa_IR.UTF-8" and "de_DE@euro" are the C library's spellings; ICU wants the tag alone.
    underscored = underscored.substr(0, underscored.find_first_of(".@"));
    icu::Locale locale(underscored.c_str());
    if (calendar) {
        UErrorCode status = U_ZERO_ERROR;
        locale.setKeywordValue("calendar", calendar, status);
    }
    return locale;
}

std::string utf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

IException unavailable(const std::string& what)
{
    return IException(filled(translated("CalendarSystem", "The calendar %1 is not available."), { what }));
}

// The calendar runs in GMT, so that days do not shift with the machine's time zone or summer time.
// ICU takes ownership of the cloned zone; `name` serves the error message alone.
std::unique_ptr<icu::Calendar> makeCalendar(const icu::Locale& locale, const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
    if (U_FAILURE(status) || !calendar)
        throw unavailable(name);
    // DateValue's days are proleptic Gregorian; ICU's own switch to the Julian calendar in
    // 1582 would shift the Gregorian, Buddhist and Japanese days before it.
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar.get())) {
        // ICU's Buddhist and Japanese calendars derive from GregorianCalendar, so the cast catches
        // them too.
        gregorian->setGregorianChange(-U_DATE_MAX, status);
        if (U_FAILURE(status))
            throw unavailable(name);
    }
    return calendar;
}

} // namespace

struct CalendarSystem::Calendars {
    // Counts the days: the system's own calendar, or the Gregorian for Japanese.
    std::unique_ptr<icu::Calendar> arithmetic;
    // Writes the names and years: the system's own calendar.
    std::unique_ptr<icu::Calendar> writing;

    // The arithmetic calendar, set to `julianDay`; every use starts here or with clear(),
    // so none sees another's fields.
    icu::Calendar& atDay(long long julianDay, Kind kind) const
    {
        UErrorCode status = U_ZERO_ERROR;
        arithmetic->setTime(udateOf(julianDay), status);
        if (U_FAILURE(status))
            throw unavailable(CalendarSystem::nameOf(kind));
        return *arithmetic;
    }
};

std::optional<Kind> CalendarSystem::kindNamed(std::string_view name)
{
    for (const KindName& entry : kindNames) {
        if (name == entry.name)
            return entry.kind;
    }
    return std::nullopt;
}

std::string CalendarSystem::nameOf(Kind kind)
{
    for (const KindName& entry : kindNames) {
        if (entry.kind == kind)
            return entry.name;
    }
    return "gregorian";
}

std::vector<Kind> CalendarSystem::allKinds()
{
    std::vector<Kind> kinds;
    for (const KindName& entry : kindNames)
        kinds.push_back(entry.kind);
    return kinds;
}

Kind CalendarSystem::preferredBy(const std::string& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // With commonlyUsed, ICU lists the locale's region's calendars, CLDR's preferred first.
    std::unique_ptr<icu::StringEnumeration> values(
        icu::Calendar::getKeywordValuesForLocale("calendar", icuLocale(locale, nullptr), true, status));
    if (U_FAILURE(status) || !values)
        return Kind::gregorian;
    const char* value = values->next(nullptr, status);
    if (U_FAILURE(status) || !value)
        return Kind::gregorian;
    return kindNamed(value).value_or(Kind::gregorian);
}

CalendarSystem::CalendarSystem(Kind kind, const std::string& locale)
    : m_kind(kind)
    , m_locale(locale)
{
    const std::string name = nameOf(kind);
    m_calendars = std::make_unique<Calendars>();
    m_calendars->writing = makeCalendar(icuLocale(locale, name.c_str()), name);
    // A Japanese year restarts with each era, 2026 being year 8, so the counting runs on a
    // Gregorian calendar instead. The other systems count on a clone, so that setting a day leaves
    // the writing calendar alone.
    m_calendars->arithmetic = kind == Kind::japanese ? makeCalendar(icuLocale(locale, "gregorian"), name)
                                                     : std::unique_ptr<icu::Calendar>(m_calendars->writing->clone());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icuLocale(locale, nullptr), status));
    // Each digit is formatted alone, so number() can build a value without grouping marks. Where
    // ICU gives no text the ASCII digit stands in, so m_digits has ten entries either way.
    for (int digit = 0; digit <= 9; ++digit) {
        icu::UnicodeString text;
        if (U_SUCCESS(status) && format)
            format->format(static_cast<int32_t>(digit), text);
        m_digits.push_back(text.length() > 0 ? utf8(text) : std::to_string(digit));
    }
}

CalendarSystem::~CalendarSystem() = default;

// Clones the ICU calendars, since each object moves its own. The kept months and years start
// empty, and monthOf fills them again.
CalendarSystem::CalendarSystem(const CalendarSystem& other)
    : m_kind(other.m_kind)
    , m_locale(other.m_locale)
    , m_calendars(std::make_unique<Calendars>())
    , m_digits(other.m_digits)
{
    m_calendars->arithmetic.reset(other.m_calendars->arithmetic->clone());
    m_calendars->writing.reset(other.m_calendars->writing->clone());
}

int CalendarSystem::dayNumberAt(long long julianDay) const
{
    UErrorCode status = U_ZERO_ERROR;
    const int day = m_calendars->atDay(julianDay, m_kind).get(UCAL_DAY_OF_MONTH, status);
    if (U_FAILURE(status))
        throw unavailable(nameOf(m_kind));
    return day;
}

int CalendarSystem::yearAt(long long julianDay) const
{
    UErrorCode status = U_ZERO_ERROR;
    // The arithmetic calendars have one era over the whole range, so the year alone counts.
    const int year = m_calendars->atDay(julianDay, m_kind).get(UCAL_YEAR, status);
    if (U_FAILURE(status))
        throw unavailable(nameOf(m_kind));
    return year;
}

// `firstJulianDay` must be the first day of a month. For a month of 30 days the days at offsets 28
// and 29 are numbered 29 and 30, and the one at offset 30 is numbered 1, so the count stops at 30.
int CalendarSystem::monthLength(long long firstJulianDay) const
{
    // A month is the run of days whose numbers count up from 1.
    int length = 28;
    while (length < 31 && dayNumberAt(firstJulianDay + length) == length + 1)
        ++length;
    return length;
}

// Keeps the year of `julianDay` and sets the other fields to its first month and day; ICU works
// out the new date at get(), after both are set.
long long CalendarSystem::yearStart(long long julianDay) const
{
    icu::Calendar& calendar = m_calendars->atDay(julianDay, m_kind);
    calendar.set(UCAL_MONTH, 0);
    calendar.set(UCAL_DAY_OF_MONTH, 1);
    UErrorCode status = U_ZERO_ERROR;
    const int start = calendar.get(UCAL_JULIAN_DAY, status);
    return U_SUCCESS(status) ? start : julianDay;
}

CalendarSystem::Month CalendarSystem::monthOf(long long julianDay) const
{
    for (const Month& kept : m_months) {
        if (julianDay >= kept.firstJulianDay && julianDay <= kept.lastJulianDay())
            return kept;
    }
    // On the 13th the first day lies 12 days back.
    const long long first = julianDay - dayNumberAt(julianDay) + 1;
    const int year = yearAt(first);
    auto known = std::find_if(m_years.begin(), m_years.end(), [year](const YearMonths& y) { return y.year == year; });
    if (known == m_years.end()) {
        YearMonths months { year, {} };
        // Walks the year month by month until the year number changes; the empty() test takes the
        // first month in without a comparison.
        for (long long start = yearStart(first); months.firsts.empty() || yearAt(start) == year;
             start += monthLength(start))
            months.firsts.push_back(start);
        // The next year's first day closes the list, so each month's length is the gap to the
        // following entry, and a year of 12 months has 13 entries.
        months.firsts.push_back(months.firsts.back() + monthLength(months.firsts.back()));
        // New entries go in at the front and a hit does not move them, so the one dropped is the
        // one added longest ago.
        if (m_years.size() == keptYears)
            m_years.pop_back();
        m_years.insert(m_years.begin(), std::move(months));
        known = m_years.begin();
    }
    const std::vector<long long> firsts = known->firsts;
    // The closing entry stays out of the search: it belongs to the next year and has no successor
    // to measure against.
    const auto at = std::find(firsts.begin(), firsts.end() - 1, first);
    if (at == firsts.end() - 1)
        throw unavailable(nameOf(m_kind));
    // For February 2024 in the Gregorian system: length 29, index 2, monthsInYear 12 from 13
    // entries.
    const Month month { first, static_cast<int>(*(at + 1) - first), year, static_cast<int>(at - firsts.begin()) + 1,
        static_cast<int>(firsts.size()) - 1 };
    if (m_months.size() == keptMonths)
        m_months.pop_back();
    m_months.insert(m_months.begin(), month);
    return month;
}

bool CalendarSystem::holdsSupportedDay(const Month& month)
{
    return month.lastJulianDay() >= firstSupportedDay && month.firstJulianDay <= lastSupportedDay;
}

// Goes month by month, because the day after a month's last, or before its first, lies in the
// neighbour whatever their lengths. The supported range is tested only for the month arrived at,
// not for those passed on the way.
CalendarSystem::Month CalendarSystem::monthsOn(const Month& from, int count) const
{
    Month month = from;
    for (; count > 0; --count)
        month = monthOf(month.firstJulianDay + month.length);
    for (; count < 0; ++count)
        month = monthOf(month.firstJulianDay - 1);
    if (!holdsSupportedDay(month))
        throw IException(filled(translated("DateValue", "The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999."),
            { number(month.year) }));
    return month;
}

// Starts from the month's first day, so that the addition never has to shorten a day to fit a
// shorter month. The result is read out before monthOf moves the same calendar.
CalendarSystem::Month CalendarSystem::yearsOn(const Month& from, int count) const
{
    icu::Calendar& calendar = m_calendars->atDay(from.firstJulianDay, m_kind);
    UErrorCode status = U_ZERO_ERROR;
    calendar.add(UCAL_YEAR, count, status);
    const int day = calendar.get(UCAL_JULIAN_DAY, status);
    if (U_FAILURE(status))
        throw unavailable(nameOf(m_kind));
    const Month month = monthOf(day);
    if (!holdsSupportedDay(month))
        throw IException(filled(translated("DateValue", "The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999."),
            { number(month.year) }));
    return month;
}

std::optional<CalendarSystem::Month> CalendarSystem::monthAt(int year, int index) const
{
    if (index < 1 || index > 13)
        return std::nullopt;
    icu::Calendar& calendar = *m_calendars->arithmetic;
    calendar.clear();
    calendar.set(UCAL_YEAR, year);
    calendar.set(UCAL_MONTH, 0);
    calendar.set(UCAL_DAY_OF_MONTH, 1);
    UErrorCode status = U_ZERO_ERROR;
    // The margin of 800 days is longer than two years, so a year that begins before the supported
    // dates but reaches into them passes; holdsSupportedDay decides at the end.
    const long long start = calendar.get(UCAL_JULIAN_DAY, status);
    // Far outside the supported dates ICU's days are of no use; nothing lies there anyway.
    if (U_FAILURE(status) || start < firstSupportedDay - 800 || start > lastSupportedDay + 800)
        return std::nullopt;
    // The year is compared because ICU may roll an odd year number into another one; monthsInYear
    // turns down index 13 in a year of 12 months.
    Month month = monthOf(start);
    if (month.year != year || index > month.monthsInYear)
        return std::nullopt;
    while (month.index < index)
        month = monthOf(month.firstJulianDay + month.length);
    if (!holdsSupportedDay(month))
        return std::nullopt;
    return month;
}

// Needs no ICU call: day 13 lies 12 days after the month's first, and the date is counted up from
// the first supported day.
std::optional<DateValue> CalendarSystem::dayOf(const Month& month, int day)
{
    const long long julianDay = month.firstJulianDay + day - 1;
    if (day < 1 || day > month.length || julianDay < firstSupportedDay || julianDay > lastSupportedDay)
        return std::nullopt;
    return DateValue(1, 1, DateValue::minimumYear).addDays(julianDay - firstSupportedDay);
}

int CalendarSystem::dayNumberOf(DateValue day) const
{
    return dayNumberAt(day.julianDayNumber());
}

namespace {
// The month's first day inside the supported dates, where its names are read; its first
// day for a month wholly outside them (the last months of the last year).
long long nameDay(const CalendarSystem::Month& month)
{
    return std::clamp(firstSupportedDay, month.firstJulianDay, month.lastJulianDay());
}
} // namespace

std::string CalendarSystem::monthName(const Month& month) const
{
    // LLLL is CLDR's full month name standing alone; MMMM would give the form used beside a day
    // number, which differs in some languages.
    return formattedAt(nameDay(month), "LLLL");
}

// Begins at the year's first month, whichever month is passed, and steps with monthOf, so a leap
// month takes its place in the order.
std::vector<std::string> CalendarSystem::monthNamesOfYear(const Month& month) const
{
    std::vector<std::string> names;
    Month each = monthOf(yearStart(month.firstJulianDay));
    for (int index = 1; index <= month.monthsInYear; ++index) {
        names.push_back(monthName(each));
        each = monthOf(each.firstJulianDay + each.length);
    }
    return names;
}

std::string CalendarSystem::yearText(const Month& month) const
{
    // A Japanese year means nothing without its era, which restarts the count; the others
    // have one era, which the year's narrow label leaves out.
    if (m_kind != Kind::japanese)
        return formattedAt(nameDay(month), "y");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale(m_locale, nameOf(m_kind).c_str()), status));
    if (U_FAILURE(status) || !generator)
        throw unavailable(nameOf(m_kind));
    // The locale decides the order of era and year and what stands between them.
    const icu::UnicodeString pattern = generator->getBestPattern("Gy", status);
    if (U_FAILURE(status))
        throw unavailable(nameOf(m_kind));
    return formattedAt(nameDay(month), utf8(pattern));
}

std::string CalendarSystem::number(long long value) const
{
    std::string text;
    for (const char c : std::to_string(value))
        text += c >= '0' && c <= '9' ? m_digits.at(static_cast<std::size_t>(c - '0')) : std::string(1, c);
    return text;
}

// Month index and day are padded to two digits with the locale's zero; the year is written as it
// is. The year comes first, an order readTyped accepts.
std::string CalendarSystem::typedForm(DateValue day) const
{
    const Month month = monthOf(day);
    const auto twoDigits = [this](int value) { return (value < 10 ? number(0) : std::string()) + number(value); };
    return number(month.year) + "-" + twoDigits(month.index) + "-"
        + twoDigits(static_cast<int>(day.julianDayNumber() - month.firstJulianDay) + 1);
}

std::optional<DateValue> CalendarSystem::readTyped(std::string_view text) const
{
    const std::string ascii = asciiDigits(text);
    std::vector<std::string> groups;
    bool inGroup = false;
    for (const char c : ascii) {
        const bool digit = c >= '0' && c <= '9';
        // A group opens at a digit that follows none, so separators may be of any kind and length.
        if (digit && !inGroup)
            groups.emplace_back();
        if (digit)
            groups.back() += c;
        inGroup = digit;
    }
    if (groups.size() != 3 || groups[1].size() > 2)
        return std::nullopt;
    // "13.10.1405" gives the groups 13, 10 and 1405, so only yearLast holds: year 1405, index 10,
    // day 13. In "05-10-13" no group is long enough for a year and in "1405-10-1405" two are; both
    // flags are then false and nothing comes back.
    const bool yearFirst = groups[0].size() >= 3 && groups[2].size() <= 2;
    const bool yearLast = groups[2].size() >= 3 && groups[0].size() <= 2;
    // Five digits at most for the year and two for the others keep std::stoi within range.
    if (yearFirst == yearLast || groups[yearFirst ? 0 : 2].size() > 5)
        return std::nullopt;
    const int year = std::stoi(groups[yearFirst ? 0 : 2]);
    const int index = std::stoi(groups[1]);
    const int day = std::stoi(groups[yearFirst ? 2 : 0]);
    for (const Month& kept : m_months) {
        if (kept.year == year && kept.index == index)
            return dayOf(kept, day);
    }
    const std::optional<Month> month = monthAt(year, index);
    return month ? dayOf(*month, day) : std::nullopt;
}

std::string CalendarSystem::asciiDigits(std::string_view text)
{
    const icu::UnicodeString unicode
        = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString out;
    // Steps by code point, since the digits of some scripts take two UTF-16 units.
    for (int32_t at = 0; at < unicode.length(); at = unicode.moveIndex32(at, 1)) {
        const UChar32 c = unicode.char32At(at);
        if (u_charType(c) == U_DECIMAL_DIGIT_NUMBER)
            out.append(static_cast<UChar32>('0' + u_charDigitValue(c)));
        else
            out.append(c);
    }
    return utf8(out);
}

void CalendarSystem::checkPattern(std::string_view pattern)
{
    // ICU writes a letter it does not know as nothing at all; refuse it instead, and an
    // unended quote and an empty pattern, so a typo is not printed as a date.
    const icu::UnicodeString letters(icu::DateFormatSymbols::getPatternUChars());
    bool quoted = false;
    bool known = !pattern.empty();
    for (const char c : pattern) {
        // A doubled quote, CLDR's way to write an apostrophe, flips the flag twice and so changes
        // nothing.
        if (c == '\'')
            quoted = !quoted;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!quoted && letter && letters.indexOf(static_cast<char16_t>(c)) < 0)
            known = false;
    }
    if (quoted || !known)
        throw IException(filled(translated("CalendarSystem", "%1 is no CLDR date pattern."), { quotedForMessage(pattern) }));
}

std::string CalendarSystem::formatted(DateValue day, std::string_view pattern) const
{
    return formattedAt(day.julianDayNumber(), pattern);
}

std::string CalendarSystem::formattedAt(long long julianDay, std::string_view pattern) const
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))),
        icuLocale(m_locale, nameOf(m_kind).c_str()), status);
    if (U_FAILURE(status))
        throw IException(filled(translated("CalendarSystem", "%1 is no CLDR date pattern."),
            { quotedForMessage(pattern) }));
    // The formatter takes ownership, hence the clone. The calendar it made itself would use the
    // default time zone and ICU's 1582 switch; this one carries makeCalendar's settings, so
    // midnight GMT is written as the day meant.
    format.adoptCalendar(m_calendars->writing->clone());
    icu::UnicodeString text;
    format.format(udateOf(julianDay), text, status);
    if (U_FAILURE(status))
        throw IException(filled(translated("CalendarSystem", "%1 is no CLDR date pattern."),
            { quotedForMessage(pattern) }));
    return utf8(text);
}

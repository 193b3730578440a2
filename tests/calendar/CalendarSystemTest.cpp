#include "calendar/CalendarSystem.h"
#include "calendar/WeekNumbers.h"
#include "core/IException.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using Kind = CalendarSystem::Kind;

DateValue isoDay(int y, int m, int d) { return DateValue(m, d, y); }

long long julianDayOf(year_month_day day) { return sys_days(day).time_since_epoch().count() + 2440588; }

// The month of `day` in `system`, with the day's number in it.
struct Placed {
    CalendarSystem::Month month;
    int day;
};
Placed placed(const CalendarSystem& system, DateValue day)
{
    const CalendarSystem::Month month = system.monthOf(day);
    return { month, static_cast<int>(day.julianDayNumber() - month.firstJulianDay) + 1 };
}

// The months of every system, from the one holding 1 January 1000 to the one holding
// 31 December 9999, follow each other without a gap or an overlap; their numbers count up
// in each year and start again with the next; every month looked up by year and index, or
// by any of its days, is the same month.
class EveryMonth : public testing::TestWithParam<Kind> { };

TEST_P(EveryMonth, TilesTheRangeAndIsFoundByItsYearAndIndex)
{
    const CalendarSystem system(GetParam(), "en_US");
    const bool hebrew = GetParam() == Kind::hebrew;
    CalendarSystem::Month month = system.monthOf(isoDay(1000, 1, 1));
    ASSERT_LE(month.firstJulianDay, isoDay(1000, 1, 1).julianDayNumber());
    int failures = 0;
    const auto fail = [&](const std::string& what) {
        if (++failures <= 5)
            ADD_FAILURE() << what << " at the month starting on Julian day " << month.firstJulianDay;
    };
    int count = 0;
    while (true) {
        ++count;
        if (month.length < (hebrew || GetParam() == Kind::persian || GetParam() == Kind::islamicCivil
                        || GetParam() == Kind::islamicUmalqura
                    ? 29
                    : 28)
            || month.length > 31)
            fail("length " + std::to_string(month.length));
        if (month.monthsInYear != 12 && !(hebrew && month.monthsInYear == 13))
            fail(std::to_string(month.monthsInYear) + " months in the year");
        const CalendarSystem::Month middle = system.monthOf(month.firstJulianDay + month.length / 2);
        if (!(middle == month))
            fail("a middle day in another month");
        if (CalendarSystem::holdsSupportedDay(month)) {
            const std::optional<CalendarSystem::Month> byIndex = system.monthAt(month.year, month.index);
            if (!byIndex || !(*byIndex == month))
                fail("monthAt " + std::to_string(month.year) + "/" + std::to_string(month.index));
        }
        if (month.lastJulianDay() >= isoDay(9999, 12, 31).julianDayNumber())
            break;
        const CalendarSystem::Month next = system.monthOf(month.lastJulianDay() + 1);
        if (next.firstJulianDay != month.lastJulianDay() + 1)
            fail("a gap or an overlap");
        const bool newYear = next.index == 1 && next.year == month.year + 1 && month.index == month.monthsInYear;
        const bool sameYear = next.index == month.index + 1 && next.year == month.year;
        if (!newYear && !sameYear)
            fail("month " + std::to_string(next.index) + " of " + std::to_string(next.year) + " after "
                + std::to_string(month.index) + " of " + std::to_string(month.year));
        month = next;
    }
    EXPECT_EQ(failures, 0);
    // 12 months a year over the 9,000 years in the solar calendars, 12.37 in the Hebrew's
    // lunisolar years, and 12 of 354 or 355 days in the lunar ones.
    EXPECT_GE(count, 9000 * 12);
    EXPECT_LE(count, 9000 * 365.2425 / 29.5306 + 2);
}

// Every day of the range written as typed in the system, in the locale's digits, and read
// back, is the same day.
TEST_P(EveryMonth, EveryDayRoundTripsThroughTheTypedForm)
{
    const char* const locale = GetParam() == Kind::persian ? "fa_IR"
        : GetParam() == Kind::islamicUmalqura              ? "ar_SA"
        : GetParam() == Kind::buddhist                     ? "th_TH"
        : GetParam() == Kind::hebrew                       ? "he_IL"
        : GetParam() == Kind::japanese                     ? "ja_JP"
                                                           : "en_US";
    const CalendarSystem system(GetParam(), locale);
    int failures = 0;
    for (DateValue day = isoDay(1000, 1, 1);; day.addDays(1)) {
        const std::string typed = system.typedForm(day);
        const std::optional<DateValue> read = system.readTyped(typed);
        if ((!read || !(*read == day)) && ++failures <= 5)
            ADD_FAILURE() << typed << " is not read as " << day.asString();
        if (day == isoDay(9999, 12, 31))
            break;
    }
    EXPECT_EQ(failures, 0);
}

std::string kindName(const testing::TestParamInfo<Kind>& info)
{
    std::string name = CalendarSystem::nameOf(info.param);
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(CalendarSystem, EveryMonth, testing::ValuesIn(CalendarSystem::allKinds()), kindName);

// The Gregorian system is chrono's calendar, proleptic before 1582 as DateValue is.
TEST(CalendarSystemGregorian, EveryMonthIsChronosMonth)
{
    const CalendarSystem system(Kind::gregorian, "en_US");
    int failures = 0;
    for (year_month shown = year(1000) / January; shown <= year(9999) / December; shown += months(1)) {
        const CalendarSystem::Month month
            = system.monthOf(isoDay(static_cast<int>(shown.year()), static_cast<int>(unsigned(shown.month())), 15));
        const bool ok = month.firstJulianDay == julianDayOf(shown / 1)
            && month.length == static_cast<int>(unsigned((shown / last).day())) && month.year == int(shown.year())
            && month.index == static_cast<int>(unsigned(shown.month()));
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << int(shown.year()) << "-" << unsigned(shown.month());
    }
    EXPECT_EQ(failures, 0);
}

// Published dates of Rosh Hashanah (1 Tishri) and of the first day of Passover (15 Nisan),
// with whether the year has a second Adar.
TEST(CalendarSystemHebrew, NewYearAndPassoverFallOnThePublishedDays)
{
    struct Year {
        int hebrewYear;
        DateValue newYear;
        DateValue passover; // of the year that begins at newYear
        bool leap;
    };
    const Year years[] = {
        { 5775, isoDay(2014, 9, 25), isoDay(2015, 4, 4), false },
        { 5776, isoDay(2015, 9, 14), isoDay(2016, 4, 23), true },
        { 5777, isoDay(2016, 10, 3), isoDay(2017, 4, 11), false },
        { 5778, isoDay(2017, 9, 21), isoDay(2018, 3, 31), false },
        { 5779, isoDay(2018, 9, 10), isoDay(2019, 4, 20), true },
        { 5780, isoDay(2019, 9, 30), isoDay(2020, 4, 9), false },
        { 5781, isoDay(2020, 9, 19), isoDay(2021, 3, 28), false },
        { 5782, isoDay(2021, 9, 7), isoDay(2022, 4, 16), true },
        { 5783, isoDay(2022, 9, 26), isoDay(2023, 4, 6), false },
        { 5784, isoDay(2023, 9, 16), isoDay(2024, 4, 23), true },
        { 5785, isoDay(2024, 10, 3), isoDay(2025, 4, 13), false },
        { 5786, isoDay(2025, 9, 23), isoDay(2026, 4, 2), false },
        { 5787, isoDay(2026, 9, 12), isoDay(2027, 4, 22), true },
    };
    const CalendarSystem system(Kind::hebrew, "en_US");
    for (const Year& year : years) {
        SCOPED_TRACE(year.hebrewYear);
        const Placed newYear = placed(system, year.newYear);
        EXPECT_EQ(newYear.month.year, year.hebrewYear);
        EXPECT_EQ(newYear.month.index, 1);
        EXPECT_EQ(newYear.day, 1);
        EXPECT_EQ(newYear.month.monthsInYear, year.leap ? 13 : 12);
        EXPECT_EQ(system.monthName(newYear.month), "Tishri");
        // Nisan is the 7th month, or the 8th after Adar I and Adar II.
        const Placed passover = placed(system, year.passover);
        EXPECT_EQ(passover.month.year, year.hebrewYear);
        EXPECT_EQ(passover.month.index, year.leap ? 8 : 7);
        EXPECT_EQ(passover.day, 15);
        EXPECT_EQ(system.monthName(passover.month), "Nisan");
        const std::vector<std::string> names = system.monthNamesOfYear(newYear.month);
        EXPECT_EQ(names.size(), year.leap ? 13u : 12u);
        if (year.leap) {
            EXPECT_EQ(names.at(5), "Adar I");
            EXPECT_EQ(names.at(6), "Adar II");
        } else {
            EXPECT_EQ(names.at(5), "Adar");
        }
    }
}

// First days of months in the Umm al-Qura calendar, as Saudi Arabia's published table gives them.
TEST(CalendarSystemUmmAlQura, MonthsStartOnThePublishedDays)
{
    struct Start {
        int year, index;
        DateValue first;
    };
    const Start starts[] = {
        { 1444, 9, isoDay(2023, 3, 23) },
        { 1445, 1, isoDay(2023, 7, 19) },
        { 1445, 9, isoDay(2024, 3, 11) },
        { 1445, 10, isoDay(2024, 4, 10) },
        { 1445, 12, isoDay(2024, 6, 7) },
        { 1446, 1, isoDay(2024, 7, 7) },
        { 1446, 9, isoDay(2025, 3, 1) },
        { 1447, 1, isoDay(2025, 6, 26) },
    };
    const CalendarSystem system(Kind::islamicUmalqura, "en_US");
    for (const Start& start : starts) {
        SCOPED_TRACE(std::to_string(start.year) + "/" + std::to_string(start.index));
        const std::optional<CalendarSystem::Month> month = system.monthAt(start.year, start.index);
        ASSERT_TRUE(month);
        EXPECT_EQ(month->firstJulianDay, start.first.julianDayNumber());
    }
}

// Japan's modern eras begin on these days: the day is year 1 of its era, the day before the
// last year of the one before. Meiji is left out: ICU begins it on 8 September 1868, the
// lunar date written as a Gregorian one, where the published tables give 23 October.
TEST(CalendarSystemJapanese, ErasBeginOnTheirDays)
{
    struct Era {
        DateValue first;
        const char* name; // as Japanese writes it, first year included
        const char* dayBefore;
    };
    const Era eras[] = {
        { isoDay(1912, 7, 30), "大正元年", "明治45年" },
        { isoDay(1926, 12, 25), "昭和元年", "大正15年" },
        { isoDay(1989, 1, 8), "平成元年", "昭和64年" },
        { isoDay(2019, 5, 1), "令和元年", "平成31年" },
    };
    const CalendarSystem system(Kind::japanese, "ja_JP");
    for (const Era& era : eras) {
        SCOPED_TRACE(era.name);
        EXPECT_EQ(system.formatted(era.first, "Gy年"), era.name);
        DateValue before = era.first;
        EXPECT_EQ(system.formatted(before.subtractDays(1), "Gy年"), era.dayBefore);
    }
    // The months stay the Gregorian ones; the year of a month is that of its first day.
    const CalendarSystem::Month reiwa = system.monthOf(isoDay(2019, 5, 20));
    EXPECT_EQ(reiwa.firstJulianDay, isoDay(2019, 5, 1).julianDayNumber());
    EXPECT_EQ(system.yearText(reiwa), "令和元年");
    EXPECT_EQ(system.monthName(reiwa), "5月");
}

// The Buddhist era counts 543 years ahead of the Gregorian over the whole range, in months
// that are the Gregorian ones.
TEST(CalendarSystemBuddhist, YearIsTheGregorianPlus543)
{
    const CalendarSystem system(Kind::buddhist, "th_TH");
    int failures = 0;
    for (int y = DateValue::minimumYear; y <= DateValue::maximumYear; ++y) {
        for (const DateValue day : { isoDay(y, 1, 1), isoDay(y, 12, 31) }) {
            const Placed at = placed(system, day);
            const bool ok = at.month.year == y + 543 && at.month.index == day.month() && at.day == day.day()
                && system.formatted(day, "y") == std::to_string(y + 543);
            if (!ok && ++failures <= 5)
                ADD_FAILURE() << day.asString() << " in " << at.month.year;
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(system.yearText(system.monthOf(isoDay(2026, 12, 16))), "2569");
    EXPECT_EQ(system.formatted(isoDay(2026, 12, 16), "G y"), "พ.ศ. 2569");
}

// What the locale prefers, by CLDR's data as ICU has it; the C library's spellings are read too.
TEST(CalendarSystemLocale, PreferredSystemComesFromTheLocalesRegion)
{
    const std::pair<const char*, Kind> cases[] = {
        { "fa_IR", Kind::persian },
        { "fa_AF", Kind::persian },
        { "fa_IR.UTF-8", Kind::persian },
        { "th_TH", Kind::buddhist },
        { "th-TH", Kind::buddhist },
        { "ar_SA", Kind::islamicUmalqura },
        { "he_IL", Kind::gregorian },
        { "ja_JP", Kind::gregorian },
        { "en_US", Kind::gregorian },
        { "de_DE", Kind::gregorian },
        { "C", Kind::gregorian },
    };
    for (const auto& [locale, kind] : cases)
        EXPECT_EQ(CalendarSystem::nameOf(CalendarSystem::preferredBy(locale)), CalendarSystem::nameOf(kind)) << locale;
}

// Names, years and digits as each locale writes them.
TEST(CalendarSystemLocale, NamesYearsAndDigitsAreTheLocales)
{
    struct Case {
        Kind kind;
        const char* locale;
        DateValue day;
        const char* monthName;
        const char* year;
        const char* typed;
    };
    const Case cases[] = {
        { Kind::persian, "fa_IR", isoDay(2027, 1, 3), "دی", "۱۴۰۵", "۱۴۰۵-۱۰-۱۳" },
        { Kind::persian, "en_US", isoDay(2027, 3, 21), "Farvardin", "1406", "1406-01-01" },
        { Kind::islamicUmalqura, "ar_SA", isoDay(2024, 3, 11), "رمضان", "١٤٤٥", "١٤٤٥-٠٩-٠١" },
        { Kind::hebrew, "he_IL", isoDay(2024, 3, 11), "אדר ב׳", "5784", "5784-07-01" },
        { Kind::buddhist, "th_TH", isoDay(2026, 12, 16), "ธันวาคม", "2569", "2569-12-16" },
        { Kind::japanese, "en_US", isoDay(2027, 1, 3), "January", "9 Reiwa", "2027-01-03" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const CalendarSystem system(c.kind, c.locale);
        const CalendarSystem::Month month = system.monthOf(c.day);
        EXPECT_EQ(system.monthName(month), c.monthName);
        EXPECT_EQ(system.yearText(month), c.year);
        EXPECT_EQ(system.typedForm(c.day), c.typed);
        EXPECT_EQ(system.readTyped(c.typed), c.day);
        EXPECT_EQ(system.readTyped(CalendarSystem::asciiDigits(c.typed)), c.day);
    }
    EXPECT_EQ(CalendarSystem::asciiDigits("۱۴۰۵/۱۰/۱۳ ١٢ ๒๕"), "1405/10/13 12 25");
}

TEST(CalendarSystemTyped, DayFirstOrYearFirstAndNothingElse)
{
    const CalendarSystem persian(Kind::persian, "fa_IR");
    const DateValue dey13 = isoDay(2027, 1, 3);
    for (const char* text : { "1405/10/13", "13.10.1405", "۱۳/۱۰/۱۴۰۵", " 1405 - 10 - 13 " })
        EXPECT_EQ(persian.readTyped(text), dey13) << text;
    // A 31st of a 30-day month, a 13th month, two digits for the year, four groups, a year outside.
    for (const char* text : { "1405/12/31", "1405/13/01", "05/10/13", "1405/10/13/1", "", "1405/10", "99999/1/1" })
        EXPECT_EQ(persian.readTyped(text), std::nullopt) << text;
    EXPECT_EQ(persian.readTyped("378/10/10"), std::nullopt); // before 1 January 1000
    const CalendarSystem hebrew(Kind::hebrew, "en_US");
    EXPECT_EQ(hebrew.readTyped("5784-13-29"), isoDay(2024, 10, 2)); // Elul, the 13th month of a leap year
    EXPECT_EQ(hebrew.readTyped("5785-13-01"), std::nullopt);
}

// Stepping moves by the system's months and years and refuses to leave the range.
TEST(CalendarSystemSteps, MonthsAndYearsStepInTheSystem)
{
    const CalendarSystem hebrew(Kind::hebrew, "en_US");
    const CalendarSystem::Month adar1 = *hebrew.monthAt(5784, 6);
    EXPECT_EQ(hebrew.monthName(hebrew.monthsOn(adar1, 1)), "Adar II");
    EXPECT_EQ(hebrew.monthsOn(adar1, 8).index, 1); // Tishri 5785
    EXPECT_EQ(hebrew.monthsOn(adar1, 8).year, 5785);
    EXPECT_EQ(hebrew.monthsOn(hebrew.monthsOn(adar1, 8), -8), adar1);
    // Adar II of a leap year steps to the Adar of a common one, and back to Adar II.
    const CalendarSystem::Month adar2 = *hebrew.monthAt(5784, 7);
    EXPECT_EQ(hebrew.monthName(hebrew.yearsOn(adar2, 1)), "Adar");
    EXPECT_EQ(hebrew.yearsOn(hebrew.yearsOn(adar2, 1), -1), adar2);

    const CalendarSystem persian(Kind::persian, "en_US");
    const CalendarSystem::Month first = persian.monthOf(isoDay(1000, 1, 1));
    EXPECT_LT(first.firstJulianDay, isoDay(1000, 1, 1).julianDayNumber());
    EXPECT_THROW((void)persian.monthsOn(first, -1), IException);
    EXPECT_THROW((void)persian.yearsOn(first, -1), IException);
    const CalendarSystem::Month last = persian.monthOf(isoDay(9999, 12, 31));
    EXPECT_THROW((void)persian.monthsOn(last, 1), IException);
    EXPECT_EQ(CalendarSystem::dayOf(first, 1), std::nullopt);
    EXPECT_EQ(CalendarSystem::dayOf(first, static_cast<int>(isoDay(1000, 1, 1).julianDayNumber() - first.firstJulianDay) + 1),
        isoDay(1000, 1, 1));
}

// The week numbers beside another system's month are the ISO weeks of its rows' days: Dey
// 1405 from Saturday, its 1st on Tuesday 22 December 2026, runs over 2026's 53rd week.
TEST(CalendarSystemWeeks, RowsOfASystemsMonthShowTheirISOWeeks)
{
    const CalendarSystem persian(Kind::persian, "fa_IR");
    const CalendarSystem::Month dey = persian.monthOf(isoDay(2027, 1, 3));
    const MonthGrid grid(sys_days(days(dey.firstJulianDay - 2440588)), dey.length, Saturday);
    EXPECT_EQ(grid.firstCell(), 4);
    const auto weeks = WeekNumbers::ofRows(grid);
    const std::optional<int> expected[] = { 52, 53, 1, 2, 3, std::nullopt };
    for (std::size_t row = 0; row < weeks.size(); ++row)
        EXPECT_EQ(weeks.at(row), expected[row]) << "row " << row + 1;
    EXPECT_EQ(grid.cellOf(isoDay(2027, 1, 3)), 4 + 12);
    EXPECT_EQ(grid.cellOf(isoDay(2026, 12, 21)), 0);
}

TEST(CalendarSystemPattern, FormsTheDayOrRefusesThePattern)
{
    const CalendarSystem persian(Kind::persian, "fa_IR");
    EXPECT_EQ(persian.formatted(isoDay(2027, 1, 3), "y/MM/dd"), "۱۴۰۵/۱۰/۱۳");
    EXPECT_EQ(CalendarSystem(Kind::persian, "en_US").formatted(isoDay(2027, 1, 3), "d MMMM y G"), "13 Dey 1405 AP");
    for (const char* pattern : { "y/MM/dd", "EEEE d MMMM y", "'day' d", "''" })
        EXPECT_NO_THROW(CalendarSystem::checkPattern(pattern)) << pattern;
    for (const char* pattern : { "", "y/jj/dd", "'unended", "dd.MM.yyyy t" })
        EXPECT_THROW(CalendarSystem::checkPattern(pattern), IException) << pattern;
    EXPECT_EQ(CalendarSystem::kindNamed("islamic-umalqura"), Kind::islamicUmalqura);
    EXPECT_EQ(CalendarSystem::kindNamed("Persian"), std::nullopt);
    for (const Kind kind : CalendarSystem::allKinds())
        EXPECT_EQ(CalendarSystem::kindNamed(CalendarSystem::nameOf(kind)), kind);
}

} // namespace

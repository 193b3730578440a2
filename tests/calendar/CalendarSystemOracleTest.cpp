// Qt's own calendars are a second implementation of two of the systems. Every month of the
// supported dates has the same number in its year and, but for the year's last, the same
// length; in the span where both count leap years alike it begins on the same day, with the
// same length, and so falls into the grid from the same weekday. For the Islamic civil
// calendar that span is the whole range. For the Persian, ICU's 33-year rule and Qt's
// 2820-year cycle place leap years alike from 1 Farvardin 1277 (21 March 1898) to Bahman 1436 (January 2058) only, the span of
// today's use; outside it their New Years lie up to two days apart.
#include "calendar/CalendarSystem.h"

#include <QCalendar>
#include <QDate>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

struct OracleCase {
    CalendarSystem::Kind kind;
    QCalendar::System peer;
    const char* name;
    // The months that must match Qt's exactly begin on these days or between them.
    QDate exactFrom, exactTo;
};

class CalendarSystemOracle : public testing::TestWithParam<OracleCase> { };

TEST_P(CalendarSystemOracle, EveryMonthMatchesQtsCalendar)
{
    const CalendarSystem system(GetParam().kind, "en_US");
    const QCalendar peer(GetParam().peer);
    const long long lastDay = DateValue(12, 31, DateValue::maximumYear).julianDayNumber();
    CalendarSystem::Month month = system.monthOf(DateValue(1, 1, DateValue::minimumYear));
    int compared = 0;
    int sameStart = 0;
    int exactCount = 0;
    int failures = 0;
    while (true) {
        ++compared;
        const QDate peerFirst = peer.dateFromParts(month.year, month.index, 1);
        const long long offset = peerFirst.toJulianDay() - month.firstJulianDay;
        const std::chrono::weekday ourWeekday(
            std::chrono::sys_days(std::chrono::days(month.firstJulianDay - 2440588)));
        const bool exact = month.firstJulianDay >= GetParam().exactFrom.toJulianDay()
            && month.firstJulianDay <= GetParam().exactTo.toJulianDay();
        const bool lastOfYear = month.index == month.monthsInYear;
        sameStart += offset == 0 ? 1 : 0;
        exactCount += exact ? 1 : 0;
        // Qt counts Monday as 1 and Sunday as 7, as ISO 8601 does.
        const bool same = peerFirst.isValid() && peer.monthsInYear(month.year) == month.monthsInYear
            && (lastOfYear && !exact ? std::abs(peer.daysInMonth(month.index, month.year) - month.length) <= 1
                                     : peer.daysInMonth(month.index, month.year) == month.length)
            && (exact ? offset == 0 && peer.dayOfWeek(peerFirst) == static_cast<int>(ourWeekday.iso_encoding())
                      : std::abs(offset) <= 2);
        if (!same && ++failures <= 5)
            ADD_FAILURE() << GetParam().name << " " << month.year << "/" << month.index << ": ours starts on Julian day "
                          << month.firstJulianDay << " with " << month.length << " days, Qt's on "
                          << peerFirst.toJulianDay() << " with " << peer.daysInMonth(month.index, month.year);
        if (month.lastJulianDay() >= lastDay)
            break;
        month = system.monthOf(month.lastJulianDay() + 1);
    }
    std::cout << GetParam().name << ": " << compared << " months compared with Qt's calendar, " << sameStart
              << " begin on the same day, " << exactCount << " of them in the span matched exactly\n";
    EXPECT_EQ(failures, 0);
    EXPECT_GT(compared, 108000);
}

INSTANTIATE_TEST_SUITE_P(QtCalendar, CalendarSystemOracle,
    testing::Values(OracleCase { CalendarSystem::Kind::persian, QCalendar::System::Jalali, "persian", QDate(1898, 3, 21), QDate(2058, 1, 21) },
        OracleCase { CalendarSystem::Kind::islamicCivil, QCalendar::System::IslamicCivil, "islamic_civil", QDate(999, 1, 1), QDate(9999, 12, 31) }),
    [](const testing::TestParamInfo<OracleCase>& info) { return std::string(info.param.name); });

} // namespace

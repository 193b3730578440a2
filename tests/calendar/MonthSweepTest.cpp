#include "calendar/CalCtrl.h"
#include "support/FixedToday.h"
#include "support/GridOracle.h"
#include "support/MonthShape.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using namespace std::chrono;

// Every month of the supported range, stepped to with nextMonth and checked against
// std::chrono's own weekday and month length, for each first day of the week.
class MonthSweep : public testing::TestWithParam<unsigned> { };

TEST_P(MonthSweep, EveryMonthFromYear1000To9999MatchesTheCalendar)
{
    const weekday firstDay(GetParam());
    // Written out, not computed, so the padding rule is checked independently.
    const char* const paddedNames[] = { " January", "February", "  March", "  April", "   May", "  June", "  July",
        " August", "September", " October", "November", "December" };

    const FixedToday today(1000, 1, 1);
    CalCtrl calCtrl;
    calCtrl.setFirstDayOfWeek(firstDay);
    calCtrl.enableNotification();
    Recorder spy;
    spy.startWatching(calCtrl);
    calCtrl.setToday();

    int failures = 0;
    for (year_month shown = year(1000) / January; shown <= year(9999) / December; shown += months(1)) {
        const MonthShape shape = MonthShape::of(shown, firstDay);
        const unsigned monthIndex = static_cast<unsigned>(shown.month()) - 1;

        const DateValue first(static_cast<int>(monthIndex) + 1, 1, static_cast<int>(shown.year()));
        bool ok = calCtrl.monthName() == paddedNames[monthIndex] && calCtrl.date() == first && !GridOracle::mismatch(calCtrl);
        for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
            const bool inside = shape.contains(cell);
            ok = ok && spy.count(CalCtrl::calDisAId(cell)) == (inside || !CalCtrl::canLieOutsideMonth(cell) ? 0 : 1);
        }
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << "wrong layout for " << static_cast<int>(shown.year()) << "-" << monthIndex + 1;

        spy.clear();
        if (shown != year(9999) / December)
            calCtrl.nextMonth();
    }
    EXPECT_EQ(failures, 0);
}

std::string weekdayName(const testing::TestParamInfo<unsigned>& info)
{
    static const char* const names[] = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    return names[info.param];
}

// Sunday (the default) first, then Monday to Saturday.
INSTANTIATE_TEST_SUITE_P(FirstDayOfWeek, MonthSweep, testing::Range(0u, 7u), weekdayName);

} // namespace

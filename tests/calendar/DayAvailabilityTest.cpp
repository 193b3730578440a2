#include "calendar/DayAvailability.h"
#include "calendar/GridFocus.h"
#include "calendar/MarksFile.h"

#include "core/IException.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using Move = GridFocus::Move;
using Arrow = GridFocus::Arrow;

struct Day {
    int year, month, day;
    DateValue value() const { return DateValue(month, day, year); }
};

// Sundays off, 24 and 31 December 2026 off, a closed mark on 28 December and an open one on
// 29 December 2026, within 1 December 2026 to 31 January 2027.
DayAvailability depot()
{
    DayAvailability days(DateRange { DateValue(12, 1, 2026), DateValue(1, 31, 2027) });
    DisabledDays disabled;
    disabled.addWeekdays(DisabledDays::weekdaysFrom("sun"));
    disabled.addDates(DisabledDays::datesFrom("2026-12-24, 20261231"));
    days.setDisabled(disabled);
    days.setMarks(std::make_shared<const DayMarks>(
        MarksFile::parse("!2026-12-28 Inventory\n2026-12-29 Open as usual\n", "'m'")));
    return days;
}

TEST(DayAvailability, ADayCanBeChosenWithinTheRangeUnlessAWeekdayADateOrAClosedMarkClosesIt)
{
    const DayAvailability days = depot();
    const struct {
        Day day;
        bool choosable, unavailable;
    } cases[] = {
        { { 2026, 12, 23 }, true, false }, // a Wednesday
        { { 2026, 12, 27 }, false, true }, // a Sunday
        { { 2026, 12, 24 }, false, true },
        { { 2026, 12, 31 }, false, true },
        { { 2026, 12, 28 }, false, true }, // closed by its mark
        { { 2026, 12, 29 }, true, false }, // marked, open
        { { 2026, 11, 30 }, false, false }, // before the range: not "unavailable", out of it
        { { 2027, 2, 1 }, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day.value().asString());
        EXPECT_EQ(days.canChoose(c.day.value()), c.choosable);
        EXPECT_EQ(days.isUnavailable(c.day.value()), c.unavailable);
    }
    EXPECT_TRUE(DayAvailability().canChoose(DateValue(1, 1, 1000)));
}

TEST(DayAvailability, TheNearestDayThatCanBeChosenIsTheDayItselfOrOnATieTheOneInItsMonthThenTheLaterOne)
{
    const DayAvailability days = depot();
    const struct {
        Day asked, nearest;
    } cases[] = {
        { { 2026, 12, 23 }, { 2026, 12, 23 } },
        { { 2026, 12, 27 }, { 2026, 12, 26 } }, // Sunday: Saturday and Monday 28th (closed) -> Saturday
        { { 2026, 12, 24 }, { 2026, 12, 25 } }, // a tie: the later day
        { { 2026, 12, 31 }, { 2026, 12, 30 } }, // a tie across the month's end: the 30th, in the month
        { { 2026, 11, 29 }, { 2026, 12, 1 } }, // clamped into the range first
        { { 2027, 3, 1 }, { 2027, 1, 30 } }, // clamped to Sunday 31 January, then Saturday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked.value().asString());
        EXPECT_EQ(days.nearest(c.asked.value()), c.nearest.value());
    }
    // Within the month alone: 1 January 2027 is open; 31 January, a Sunday, has the 30th.
    EXPECT_EQ(days.nearestInMonth(DateValue(1, 31, 2027)), DateValue(1, 30, 2027));
    EXPECT_EQ(days.nearestInMonth(DateValue(12, 27, 2026)), DateValue(12, 26, 2026));
    DayAvailability closed;
    DisabledDays everyDay;
    everyDay.addWeekdays(DisabledDays::weekdaysFrom("mon,tue,wed,thu,fri,sat,sun"));
    closed.setDisabled(everyDay);
    EXPECT_EQ(closed.nearest(DateValue(6, 15, 5000)), DateValue(6, 15, 5000)) << "no day to move to: the day stays";
    EXPECT_FALSE(closed.firstBetween(DateValue(6, 15, 5000), DateValue(12, 31, 9999)));
    EXPECT_FALSE(closed.nearestInMonth(DateValue(6, 15, 5000)));
}

TEST(GridFocus, AMovePassesOverTheDaysThatCannotBeChosen)
{
    const GridFocus focus(std::chrono::Sunday, depot());
    const struct {
        Day focused;
        Move move;
        std::optional<Day> target;
        std::vector<Arrow> arrows;
    } cases[] = {
        { { 2026, 12, 26 }, Move::nextDay, Day { 2026, 12, 29 }, {} }, // over Sunday and the closed 28th
        { { 2026, 12, 29 }, Move::previousDay, Day { 2026, 12, 26 }, {} },
        { { 2026, 12, 23 }, Move::nextDay, Day { 2026, 12, 25 }, {} },
        { { 2026, 12, 30 }, Move::nextDay, Day { 2027, 1, 1 }, { Arrow::nextMonth } }, // over the 31st, into January
        { { 2026, 12, 21 }, Move::nextWeek, Day { 2026, 12, 29 }, {} }, // the 28th is closed: on to the 29th
        { { 2026, 12, 17 }, Move::nextWeek, Day { 2026, 12, 25 }, {} }, // the 24th off: on to the 25th
        { { 2026, 12, 2 }, Move::lastDay, Day { 2026, 12, 30 }, {} }, // End: back from the 31st
        { { 2027, 1, 15 }, Move::firstDay, Day { 2027, 1, 1 }, {} },
        { { 2026, 12, 10 }, Move::firstDay, Day { 2026, 12, 1 }, {} },
        { { 2027, 1, 30 }, Move::nextDay, std::nullopt, {} }, // the range's last day is a Sunday: nothing further
        { { 2026, 12, 1 }, Move::previousDay, std::nullopt, {} },
        { { 2026, 12, 26 }, Move::nextMonth, Day { 2027, 1, 26 }, { Arrow::nextMonth } },
        { { 2026, 12, 1 }, Move::firstDay, std::nullopt, {} }, // already on the first that can
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused.value().asString());
        const auto step = focus.step(c.focused.value(), c.move);
        ASSERT_EQ(step.has_value(), c.target.has_value());
        if (step) {
            EXPECT_EQ(step->target, c.target->value());
            EXPECT_EQ(step->arrows, c.arrows);
        }
    }
}

TEST(DisabledDays, TheListsReadWeekdaysAndDatesOrSayWhichWordIsWrong)
{
    EXPECT_EQ(DisabledDays::weekdaysFrom("sun").to_string(), "0000001");
    EXPECT_EQ(DisabledDays::weekdaysFrom("Sat, SUNDAY,mon").to_string(), "1000011");
    EXPECT_EQ(DisabledDays::weekdaysFrom("").none(), true);
    EXPECT_EQ(DisabledDays::datesFrom("2026-12-24,20261231").size(), 2u);
    const std::pair<std::string, std::string> wrong[] = {
        { "mon,funday", "--disable-weekdays: 'funday' is no day of the week; write mon, tue, wed, thu, fri, sat or "
                        "sun, separated by commas." },
        { "su", "--disable-weekdays: 'su' is no day of the week; write mon, tue, wed, thu, fri, sat or sun, separated "
                "by commas." },
    };
    for (const auto& [list, message] : wrong) {
        try {
            DisabledDays::weekdaysFrom(list);
            ADD_FAILURE() << list;
        } catch (const IException& error) {
            EXPECT_EQ(error.text(), message);
        }
    }
    try {
        DisabledDays::datesFrom("2026-12-24,2026-13-01");
        ADD_FAILURE() << "read";
    } catch (const IException& error) {
        EXPECT_EQ(error.text(),
            "--disable-dates '2026-13-01' is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.");
    }
    EXPECT_THROW(DisabledDays::datesFrom("@/nonexistent/dorvex-dates"), IException);
}

} // namespace

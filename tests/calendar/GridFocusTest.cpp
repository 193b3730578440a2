/*
 * Checks how GridFocus turns a focused day and a move into a target day plus the arrows that bring
 * the target's month into view, or into nothing when the move leads nowhere. One table runs over
 * the full span of supported dates, and two tests narrow it to a range from 10 February to 20
 * March 2016. The last test checks the list of arrows between two distant months, which needs no
 * GridFocus object.
 */
#include "calendar/GridFocus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Move = GridFocus::Move;
using Arrow = GridFocus::Arrow;

struct Date {
    int year, month, day;
    // DateValue takes month, day, year, so the order is turned round here and the tables can be
    // written year first.
    DateValue value() const { return DateValue(month, day, year); }
};

struct StepCase {
    Date focused;
    Move move;
    std::optional<Date> target; // nothing: the move would leave the supported dates
    // Left empty for a target in the same month. Where there is no target it is not looked at.
    std::optional<Arrow> arrow;
};

// Labels a failing row and is not compared with anything, so months and days go without leading
// zeros.
std::string text(const Date& d)
{
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(GridFocus, EachMoveNamesItsDayAndTheOneArrowThatStepsTheMonthFirst)
{
    constexpr auto none = std::nullopt;
    const StepCase cases[] = {
        // Inside the month: no arrow.
        { { 2026, 12, 16 }, Move::nextDay, Date { 2026, 12, 17 }, none },
        { { 2026, 12, 16 }, Move::previousWeek, Date { 2026, 12, 9 }, none },
        { { 2026, 12, 16 }, Move::firstDay, Date { 2026, 12, 1 }, none },
        { { 2026, 12, 16 }, Move::lastDay, Date { 2026, 12, 31 }, none },
        { { 2024, 2, 3 }, Move::lastDay, Date { 2024, 2, 29 }, none },
        // Across a month or year edge by day or week: the month arrow.
        { { 2026, 12, 31 }, Move::nextDay, Date { 2027, 1, 1 }, Arrow::nextMonth },
        { { 2026, 12, 1 }, Move::previousDay, Date { 2026, 11, 30 }, Arrow::previousMonth },
        { { 2026, 12, 29 }, Move::nextWeek, Date { 2027, 1, 5 }, Arrow::nextMonth },
        { { 2026, 3, 4 }, Move::previousWeek, Date { 2026, 2, 25 }, Arrow::previousMonth },
        // A month away keeps the day, clamped to the shorter month.
        { { 2026, 1, 31 }, Move::nextMonth, Date { 2026, 2, 28 }, Arrow::nextMonth },
        { { 2024, 3, 31 }, Move::previousMonth, Date { 2024, 2, 29 }, Arrow::previousMonth },
        { { 2026, 12, 16 }, Move::nextMonth, Date { 2027, 1, 16 }, Arrow::nextMonth },
        // A year away: the year arrow; 29 February becomes the 28th.
        { { 2024, 2, 29 }, Move::nextYear, Date { 2025, 2, 28 }, Arrow::nextYear },
        { { 2026, 12, 16 }, Move::previousYear, Date { 2025, 12, 16 }, Arrow::previousYear },
        // The ends of the supported dates.
        { { 1000, 1, 1 }, Move::previousDay, none, none },
        { { 1000, 1, 5 }, Move::previousWeek, none, none },
        { { 1000, 1, 31 }, Move::previousMonth, none, none },
        { { 1000, 12, 31 }, Move::previousYear, none, none },
        { { 9999, 12, 31 }, Move::nextDay, none, none },
        { { 9999, 12, 1 }, Move::nextMonth, none, none },
        { { 9999, 1, 1 }, Move::nextYear, none, none },
        { { 1000, 2, 1 }, Move::previousMonth, Date { 1000, 1, 1 }, Arrow::previousMonth },
        { { 9998, 12, 31 }, Move::nextYear, Date { 9999, 12, 31 }, Arrow::nextYear },
    };
    // Built without a range, so the supported dates, 1 January 1000 to 31 December 9999, are the
    // limits in this table.
    const GridFocus focus;
    for (const StepCase& c : cases) {
        // Move is a scoped enum with no text form here, so the trace shows its number.
        SCOPED_TRACE(text(c.focused) + " move " + std::to_string(static_cast<int>(c.move)));
        const auto step = focus.step(c.focused.value(), c.move);
        // Must stop the test on a mismatch: past this line a step is taken to mean that the row
        // has a target to read.
        ASSERT_EQ(step.has_value(), c.target.has_value());
        if (!step)
            continue;
        EXPECT_EQ(step->target, c.target->value()) << "got " << step->target.asString();
        // Compares the whole list, so a surplus arrow fails as well as a wrong one.
        EXPECT_EQ(step->arrows, c.arrow ? std::vector<Arrow> { *c.arrow } : std::vector<Arrow> {});
    }
}

// At a narrower range's edge a move is cut short, whereas in the table above a move past the
// supported dates gives nothing. A move that would end on the day it started from also gives
// nothing.
TEST(GridFocus, AMoveStopsAtTheEndOfANarrowerRange)
{
    const GridFocus focus(std::chrono::Sunday, DateRange { DateValue(2, 10, 2016), DateValue(3, 20, 2016) });
    const auto toLastDay = focus.step(DateValue(2, 29, 2016), Move::nextYear);
    ASSERT_TRUE(toLastDay);
    EXPECT_EQ(toLastDay->target, DateValue(3, 20, 2016)) << "stopped at the range's last day";
    // The arrows follow from the target, not from the move: a year on from 29 February 2016 is cut
    // back to 20 March 2016, which is one month ahead, so no year arrow appears.
    EXPECT_EQ(toLastDay->arrows, std::vector<Arrow> { Arrow::nextMonth });
    const auto toFirstDay = focus.step(DateValue(3, 15, 2016), Move::previousMonth);
    ASSERT_TRUE(toFirstDay);
    // 15 February lies inside the range, so this move is not cut short.
    EXPECT_EQ(toFirstDay->target, DateValue(2, 15, 2016));
    // A week back is 5 February, before the range, so the focus lands on the 10th.
    EXPECT_EQ(focus.step(DateValue(2, 12, 2016), Move::previousWeek)->target, DateValue(2, 10, 2016));
    EXPECT_FALSE(focus.step(DateValue(2, 10, 2016), Move::previousDay)) << "already at the first day";
    // 31 March is cut back to the 20th, where the focus already is, so there is no step.
    EXPECT_FALSE(focus.step(DateValue(3, 20, 2016), Move::lastDay)) << "the month's end lies past the range";
    EXPECT_FALSE(focus.step(DateValue(3, 20, 2016), Move::nextDay));
    // 1 February lies before the range, so its first day is the target.
    EXPECT_EQ(focus.step(DateValue(2, 29, 2016), Move::firstDay)->target, DateValue(2, 10, 2016));
}

// The question is about months, not days: from 1 February the next month is March, which counts
// because its first 20 days are in the range. The calls pass the first of the month shown.
TEST(GridFocus, AnArrowLeadsIntoARangeWhileItsMonthHoldsOneOfTheRangesDays)
{
    const GridFocus focus(std::chrono::Sunday, DateRange { DateValue(2, 10, 2016), DateValue(3, 20, 2016) });
    EXPECT_FALSE(focus.leadsIntoRange(DateValue(2, 1, 2016), Arrow::previousMonth)) << "January holds no day of it";
    EXPECT_TRUE(focus.leadsIntoRange(DateValue(2, 1, 2016), Arrow::nextMonth));
    EXPECT_FALSE(focus.leadsIntoRange(DateValue(3, 1, 2016), Arrow::nextMonth));
    // A year back from March 2016 is March 2015, well before the range; the next line but one
    // takes the same step the other way.
    EXPECT_FALSE(focus.leadsIntoRange(DateValue(3, 1, 2016), Arrow::previousYear));
    EXPECT_TRUE(focus.leadsIntoRange(DateValue(3, 1, 2015), Arrow::nextYear));
    EXPECT_FALSE(GridFocus().leadsIntoRange(DateValue(12, 1, 9999), Arrow::nextMonth)) << "past the supported dates";
    EXPECT_TRUE(GridFocus().leadsIntoRange(DateValue(12, 1, 9998), Arrow::nextYear));
}

TEST(GridFocus, ADistantMonthIsReachedByWholeYearsThenMonths)
{
    // From December 2026 back to February 2015 is 142 months, which makes 11 years and 10 months,
    // so 21 arrows.
    const auto arrows = GridFocus::arrowsBetween(DateValue(12, 1, 2026), DateValue(2, 14, 2015));
    const std::vector<Arrow> expected(11, Arrow::previousYear);
    // Stops the test on another size, since the slices below cut the list after its 11th arrow.
    ASSERT_EQ(arrows.size(), 21u);
    EXPECT_EQ(std::vector<Arrow>(arrows.begin(), arrows.begin() + 11), expected);
    EXPECT_EQ(std::vector<Arrow>(arrows.begin() + 11, arrows.end()), std::vector<Arrow>(10, Arrow::previousMonth));
    // The day of the month plays no part: from January 2026 to March 2027 is 14 months, one year
    // and two months, although it starts on a 31st and ends on a 1st.
    EXPECT_EQ(GridFocus::arrowsBetween(DateValue(1, 31, 2026), DateValue(3, 1, 2027)),
        (std::vector<Arrow> { Arrow::nextYear, Arrow::nextMonth, Arrow::nextMonth }));
    // Two days of the same month need no arrow, however far apart they are.
    EXPECT_TRUE(GridFocus::arrowsBetween(DateValue(5, 1, 2026), DateValue(5, 31, 2026)).empty());
}

} // namespace

/*
 * Replays presses, focus moves, Shift anchors and Escape into a DaySelection and compares what it
 * then reports: the result, completeness, band length, count and the signs on single days. The
 * first test is a table whose rows each run their steps in order on a fresh selection and are
 * judged after the last step. The second keeps one selection through several calls and checks what
 * each press returns, so its lines depend on their order. The third gives a range a rule for
 * closed days before the first press and checks where the band stops and which second ends are
 * refused.
 */
#include "calendar/DaySelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Mode = DaySelection::Mode;
using Sign = DaySelection::Sign;
using Press = DaySelection::Press;

struct Date {
    int year, month, day;
    // The fields run year, month, day so that the tables read like ISO dates, while DateValue
    // takes month, day, year; the swap happens here alone.
    DateValue value() const { return DateValue(month, day, year); }
};

// One thing done to a selection: a press, the focus or pointer on a day, Shift's anchor on
// the focused day, or Escape.
struct Step {
    enum class Kind {
        press,
        follow,
        anchor,
        drop
    };
    Kind kind;
    // Lets drop() leave the day out. The replay loop does not read it for that kind, so the
    // default has no effect on a row.
    Date day { 2026, 12, 1 };
};

Step press(Date d) { return { Step::Kind::press, d }; }
Step follow(Date d) { return { Step::Kind::follow, d }; }
Step anchor(Date d) { return { Step::Kind::anchor, d }; }
Step drop() { return { Step::Kind::drop }; }

// The sign a day must carry once all steps of its row have run, not at some point along the way.
struct SignAt {
    Date day;
    Sign sign;
};

struct Case {
    const char* what;
    Mode mode;
    std::vector<Step> steps;
    std::vector<Date> result; // in date order; empty while incomplete
    // True in the single and range rows whose last day was pressed. The rows in multiple mode
    // expect false even with days in their result, since a further press can still add or take
    // back a day.
    bool complete;
    // Counts both ends: 18 to 24 December is 7 and a range of one day is 1. It is 0 where no band
    // is drawn, which includes single and multiple mode.
    int bandLength;
    // Counts the days of a set. Single and range rows expect 0 here even when their result holds
    // days.
    int chosenCount;
    // Days left out of this list are not checked, so a row names the ends and a few days inside or
    // just outside the band.
    std::vector<SignAt> signs;
};

std::string text(DateValue d) { return d.formatted("%Y-%m-%d"); }

// Turns both sides of a comparison into strings, so a failed EXPECT_EQ prints readable dates.
// Order is kept, which lets the comparison also prove that the result is in date order.
std::vector<std::string> texts(const std::vector<DateValue>& days)
{
    std::vector<std::string> out;
    for (const DateValue d : days)
        out.push_back(text(d));
    return out;
}

// The same for the expected days of a row, going through value() so that both sides are formatted
// by the same function.
std::vector<std::string> texts(const std::vector<Date>& days)
{
    std::vector<std::string> out;
    for (const Date d : days)
        out.push_back(text(d.value()));
    return out;
}

TEST(DaySelection, EachModeEndsWithTheDaysItShowedAsChosenInDateOrder)
{
    const Date dec18 { 2026, 12, 18 }, dec24 { 2026, 12, 24 }, jan3 { 2027, 1, 3 }, nov30 { 2026, 11, 30 };
    const Date dec20 { 2026, 12, 20 }, dec1 { 2026, 12, 1 }, feb28 { 2027, 2, 28 };
    // Band lengths can be worked out by hand: 30 November to 3 January is 1 + 31 + 3 = 35, and 20
    // December to 3 January is 12 + 3 = 15. The supported dates span 9000 years, 9000 * 365 + 2182
    // leap days = 3287182.
    const std::vector<Case> cases {
        { "one day", Mode::single, { press(dec18) }, { dec18 }, true, 0, 0, {} },
        { "a range pressed forwards", Mode::range, { press(dec18), follow(dec20), press(dec24) }, { dec18, dec24 }, true, 7,
            0,
            { { dec18, Sign::start }, { dec20, Sign::inBand }, { dec24, Sign::end }, { { 2026, 12, 25 }, Sign::none },
                { { 2026, 12, 17 }, Sign::none } } },
        { "a range pressed backwards is printed in date order", Mode::range, { press(dec24), follow(dec20), press(dec18) },
            { dec18, dec24 }, true, 7, 0, { { dec18, Sign::start }, { dec24, Sign::end } } },
        { "across a month and a year", Mode::range, { press(nov30), follow(dec18), follow(jan3), press(jan3) },
            { nov30, jan3 }, true, 35, 0,
            { { nov30, Sign::start }, { dec1, Sign::inBand }, { { 2027, 1, 2 }, Sign::inBand }, { jan3, Sign::end } } },
        { "the same day twice is a range of one day", Mode::range, { press(dec18), press(dec18) }, { dec18, dec18 }, true,
            1, 0, { { dec18, Sign::startAndEnd }, { { 2026, 12, 19 }, Sign::none } } },
        { "one end pressed: the band follows the focus, nothing is the result", Mode::range, { press(dec18), follow(dec24) },
            {}, false, 7, 0, { { dec18, Sign::start }, { dec20, Sign::inBand }, { dec24, Sign::end } } },
        { "the band follows back past the first end", Mode::range, { press(dec18), follow(dec24), follow(nov30) }, {},
            false, 19, 0, { { nov30, Sign::start }, { dec1, Sign::inBand }, { dec18, Sign::end }, { dec20, Sign::none } } },
        { "without a first end the focus draws no band", Mode::range, { follow(dec18), follow(dec24) }, {}, false, 0, 0,
            { { dec18, Sign::none }, { dec24, Sign::none } } },
        { "Escape drops the first end; the next press is a first end again", Mode::range,
            { press(dec18), follow(dec24), drop(), follow(dec20), press(dec20), follow(jan3), press(jan3) },
            { dec20, jan3 }, true, 15, 0, { { dec18, Sign::none }, { dec20, Sign::start } } },
        { "Escape without a first end drops nothing", Mode::range, { drop() }, {}, false, 0, 0, {} },
        { "Shift anchors on the focused day, then the focus moves the other end", Mode::range,
            { anchor(dec24), follow(dec18), press(dec18) }, { dec18, dec24 }, true, 7, 0,
            { { dec24, Sign::end }, { dec18, Sign::start } } },
        { "a second anchor keeps the first end", Mode::range, { anchor(dec24), follow(dec20), anchor(dec20), press(dec18) },
            { dec18, dec24 }, true, 7, 0, {} },
        { "a set in date order, whatever order it was pressed in", Mode::multiple,
            { press(jan3), press(dec18), press(nov30), press(feb28) }, { nov30, dec18, jan3, feb28 }, false, 0, 4,
            { { nov30, Sign::chosen }, { jan3, Sign::chosen }, { dec20, Sign::none } } },
        { "a day pressed again is taken back", Mode::multiple, { press(dec18), press(dec20), press(dec24), press(dec20) },
            { dec18, dec24 }, false, 0, 2, { { dec20, Sign::none }, { dec24, Sign::chosen } } },
        { "a set emptied again", Mode::multiple, { press(dec18), press(dec18) }, {}, false, 0, 0, { { dec18, Sign::none } } },
        { "a set ignores the focus, Shift and Escape", Mode::multiple, { press(dec18), follow(dec24), anchor(dec20), drop() },
            { dec18 }, false, 0, 1, { { dec24, Sign::none }, { dec20, Sign::none } } },
        { "the supported dates' ends", Mode::range, { press({ 9999, 12, 31 }), press({ 1000, 1, 1 }) },
            { { 1000, 1, 1 }, { 9999, 12, 31 } }, true, 3287182, 0, {} },
        { "a set at the supported dates' ends", Mode::multiple, { press({ 9999, 12, 31 }), press({ 1000, 1, 1 }) },
            { { 1000, 1, 1 }, { 9999, 12, 31 } }, false, 0, 2, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DaySelection selection(c.mode);
        for (const Step& step : c.steps) {
            // What press and dropFirstEnd return is ignored here; the next test checks it.
            switch (step.kind) {
            case Step::Kind::press: selection.press(step.day.value()); break;
            case Step::Kind::follow: selection.follow(step.day.value()); break;
            case Step::Kind::anchor: selection.anchorAt(step.day.value()); break;
            case Step::Kind::drop: selection.dropFirstEnd(); break;
            }
        }
        EXPECT_EQ(texts(selection.result()), texts(c.result));
        EXPECT_EQ(selection.isComplete(), c.complete);
        EXPECT_EQ(selection.bandLength(), c.bandLength);
        EXPECT_EQ(selection.chosenCount(), c.chosenCount);
        for (const SignAt& at : c.signs)
            EXPECT_EQ(selection.signOf(at.day.value()), at.sign) << text(at.day.value());
    }
}

TEST(DaySelection, EachPressSaysWhatItDid)
{
    const DateValue d1(12, 18, 2026), d2(12, 24, 2026);
    DaySelection single(Mode::single);
    EXPECT_EQ(single.press(d1), Press::finished);

    DaySelection range(Mode::range);
    EXPECT_EQ(range.press(d2), Press::firstEnd);
    // The first call has an end to drop and says so; the second finds none.
    EXPECT_TRUE(range.dropFirstEnd());
    EXPECT_FALSE(range.dropFirstEnd());
    // Had the drop left the 24th in place, this second press on it would have finished a range of
    // one day instead of starting a new one.
    EXPECT_EQ(range.press(d2), Press::firstEnd);
    EXPECT_EQ(range.firstEnd(), d2);
    // The second end lies before the first, which still finishes the range.
    EXPECT_EQ(range.press(d1), Press::finished);
    // Complete, it no longer moves nor drops.
    range.follow(DateValue(1, 1, 2027));
    EXPECT_FALSE(range.dropFirstEnd());
    // Still 18 to 24 December. If the follow had moved the second end to 1 January, the band from
    // the 24th would be 9 days long.
    EXPECT_EQ(range.bandLength(), 7);

    DaySelection set(Mode::multiple);
    EXPECT_EQ(set.press(d1), Press::added);
    EXPECT_EQ(set.press(d2), Press::added);
    // A second press on the same day takes it out again, so only d2 is left to count.
    EXPECT_EQ(set.press(d1), Press::removed);
    EXPECT_EQ(set.chosenCount(), 1);
}

TEST(DaySelection, ARangeKeptOpenStopsShortOfAClosedDay)
{
    const DateValue dec18(12, 18, 2026), dec19(12, 19, 2026), dec21(12, 21, 2026), dec24(12, 24, 2026);
    // Closes 20 and 25 December. The 20th lies between the 18th and the 24th and cuts the band;
    // the 25th lies just past the later end and must not affect it.
    const auto closed = [](DateValue day) { return day == DateValue(12, 20, 2026) || day == DateValue(12, 25, 2026); };
    const struct {
        const char* what;
        DateValue first, then;
        bool pressed; // the second day pressed, not only followed
        // Compared with the second press where there is one. In the rows that only follow,
        // firstEnd merely stands for a range that is not finished.
        Press press;
        // In date order, not in the order of pressing: going back from the 24th, the band runs
        // from the 21st to the 24th.
        DateValue bandFrom, bandTo;
    } cases[] = {
        { "the band follows up to the day before", dec18, dec24, false, Press::firstEnd, dec18, dec19 },
        { "backwards, down to the day after", dec24, dec18, false, Press::firstEnd, dec21, dec24 },
        { "a second end beyond it is refused", dec18, dec24, true, Press::refused, dec18, dec19 },
        { "a second end short of it ends the range", dec18, dec19, true, Press::finished, dec18, dec19 },
        { "no closed day between", dec21, dec24, true, Press::finished, dec21, dec24 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DaySelection range(Mode::range);
        range.keepRangesOpen(closed);
        EXPECT_EQ(range.press(c.first), Press::firstEnd);
        // A refused press still moves the band as far as it can go: from the 18th towards the 24th
        // it ends on the 19th, although follow was not called.
        if (c.pressed)
            EXPECT_EQ(range.press(c.then), c.press);
        else
            range.follow(c.then);
        EXPECT_EQ(range.isComplete(), c.press == Press::finished);
        // Stops the test if there is no band, because the next lines reach through it.
        ASSERT_TRUE(range.band());
        EXPECT_EQ(text(range.band()->first), text(c.bandFrom));
        EXPECT_EQ(text(range.band()->second), text(c.bandTo));
    }
    // Refused, the first end stays and a press short of the closed day still ends it.
    DaySelection range(Mode::range);
    range.keepRangesOpen(closed);
    range.press(dec18);
    EXPECT_EQ(range.press(dec24), Press::refused);
    // The 19th is compared with the first end kept from before the refusal, giving 18 to 19
    // December; a lost first end would make this press return firstEnd.
    EXPECT_EQ(range.press(dec19), Press::finished);
    EXPECT_EQ(texts(range.result()), (std::vector<std::string> { "2026-12-18", "2026-12-19" }));
}

} // namespace

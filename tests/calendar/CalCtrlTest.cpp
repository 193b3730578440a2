/*
 * Checks how CalCtrl turns a month into numbered cell texts, a heading and date texts, and which
 * notifications it sends in which order. Apart from two tests that use a bare CalCtrl, each builds
 * a Controller, which lays out its month before the Recorder starts watching, then acts on it and
 * compares the result with exact expectations. Some setters stay silent when the value is
 * unchanged and others signal on every call, so the signals of a layout depend on what the month
 * before it left in the cells. Steps past the range and refused day texts must throw and leave the
 * date as it was.
 */
#include "calendar/CalCtrl.h"
#include "core/IException.h"
#include "support/FixedToday.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// A controller laid out on the first of (year, month), with a recorder attached.
struct Controller {
    Controller(int year, int month)
    {
        // This object lives only as long as the constructor, so a test that needs a fixed day
        // later must make its own FixedToday.
        const FixedToday today(year, month, 1);
        calCtrl = std::make_unique<CalCtrl>();
        calCtrl->enableNotification();
        calCtrl->setToday();
        // Watching starts after the layout, so the recorder misses its signals; the navigation
        // test relies on this when it counts year signals without clearing first.
        spy.startWatching(*calCtrl);
    }
    Texts cells() const
    {
        Texts result;
        for (int cell = 1; cell <= CalCtrl::cellCount; ++cell)
            result.push_back(calCtrl->bttnTxt(cell));
        return result;
    }
    // Declared before the recorder because members are destroyed in reverse order: the recorder
    // goes first, while the controller it watches still exists.
    std::unique_ptr<CalCtrl> calCtrl;
    Recorder spy;
};

TEST(CalCtrl, StartsWithEmptyTextsOnTodayAndSignalsNothing)
{
    const FixedToday today(2026, 12, 16);
    CalCtrl calCtrl;
    Recorder spy;
    spy.startWatching(calCtrl);
    EXPECT_EQ(calCtrl.monthName(), "");
    EXPECT_EQ(calCtrl.yearString(), "");
    EXPECT_EQ(calCtrl.selectedDay(), "");
    EXPECT_EQ(calCtrl.selectedyyyymmddString(), "");
    EXPECT_EQ(calCtrl.bttnTxt(1), "");
    EXPECT_EQ(calCtrl.bttnTxt(37), "");
    // The date is already today before any layout has filled the texts. DateValue takes month,
    // day, year, while FixedToday takes year, month, day.
    EXPECT_EQ(calCtrl.date(), DateValue(12, 16, 2026));
    calCtrl.setToday(); // notification still off
    EXPECT_TRUE(spy.entries.empty());
}

TEST(CalCtrl, CompareFirstSettersSignalOnlyOnChangeAlwaysSignalSettersEveryTime)
{
    Controller c(2026, 12);
    CalCtrl& calCtrl = *c.calCtrl;
    c.spy.clear();

    // December 2026 starts in cell 3, so cell 5 holds "3" and gets the same text back, which must
    // not signal.
    calCtrl.setBttnTxt(5, calCtrl.bttnTxt(5));
    calCtrl.setYearString("2026");
    EXPECT_TRUE(c.spy.entries.empty());
    calCtrl.setBttnTxt(5, "x");
    calCtrl.setYearString("2027");
    EXPECT_EQ(c.spy.texts(), (Texts { "CalCtrl::bttnTxt5", "CalCtrl::yearString" }));

    c.spy.clear();
    calCtrl.setMonthName("May");
    calCtrl.setMonthName("May");
    calCtrl.setSelectedyyyymmddString("20261201");
    calCtrl.setSelectedyyyymmddString("20261201");
    EXPECT_EQ(c.spy.texts(), (Texts { "CalCtrl::monthName", "CalCtrl::monthName", "CalCtrl::selectedyyyymmddString", "CalCtrl::selectedyyyymmddString" }));
}

TEST(CalCtrl, MonthNamesAreCentredInNineColumns)
{
    // The left padding is half the free columns, rounded down, and nothing is added on the right:
    // "June" leaves 9 - 4 = 5 columns and gets 2 spaces. Names of eight or more characters stay as
    // they are, including those longer than nine, where the difference is negative.
    const struct {
        const char* name;
        const char* padded;
    } cases[] = { { "", "    " }, { "May", "   May" }, { "June", "  June" }, { "March", "  March" },
        { "August", " August" }, { "January", " January" }, { "November", "November" },
        { "September", "September" }, { "Mittwochsmonat", "Mittwochsmonat" } };
    CalCtrl calCtrl;
    for (const auto& c : cases) {
        calCtrl.setMonthName(c.name);
        EXPECT_EQ(calCtrl.monthName(), c.padded) << c.name;
    }
}

TEST(CalCtrl, ALayoutSignalsInItsFixedOrder)
{
    // January 2000 starts on a Saturday (cell 7); the controller starts from a month
    // where every cell text differs, so every cell signals.
    Controller c(2015, 2);
    c.spy.clear();
    const FixedToday today(2000, 1, 1);
    c.calCtrl->setToday();

    Texts expected { "CalCtrl::monthName", "CalCtrl::yearString" };
    // The blank cells before the 1st send calDisA ahead of their text. February 2015 had "1" to
    // "6" here, so blanking them changes each text and signals it too.
    for (int cell = 1; cell <= 6; ++cell) {
        expected.push_back("CalCtrl::calDisA" + std::to_string(cell));
        expected.push_back("CalCtrl::bttnTxt" + std::to_string(cell));
    }
    for (int cell = 7; cell <= 37; ++cell)
        expected.push_back("CalCtrl::bttnTxt" + std::to_string(cell));
    expected.push_back("CalCtrl::calReady");
    EXPECT_EQ(c.spy.texts(), expected);
    EXPECT_EQ(c.calCtrl->monthName(), " January");
    EXPECT_EQ(c.calCtrl->yearString(), "2000");
}

// The year and the cell texts are unchanged and stay silent, while the month name and calDisA
// signal regardless. February 2015 fills cells 1 to 28, leaving 29 to 37 outside; these are
// signalled from the last cell backwards. Unlike setToday(), fillMonth() ends without calReady.
TEST(CalCtrl, LayingOutTheSameMonthAgainSignalsOnlyTheNameAndTheOutsideCells)
{
    Controller c(2015, 2);
    c.spy.clear();
    c.calCtrl->fillMonth();
    Texts expected { "CalCtrl::monthName" };
    for (int cell = 37; cell >= 29; --cell)
        expected.push_back("CalCtrl::calDisA" + std::to_string(cell));
    EXPECT_EQ(c.spy.texts(), expected);
}

struct LayoutCase {
    int year, month;
    int firstCell, length;
};

class MonthLayout : public testing::TestWithParam<LayoutCase> { };

TEST_P(MonthLayout, PutsTheDaysInTheirCellsAndBlanksTheRest)
{
    const LayoutCase& layout = GetParam();
    Controller c(layout.year, layout.month);
    // January 2000 gives 7 + 31 - 1 = 37, the furthest a month can reach; February 2015 gives 1 +
    // 28 - 1 = 28.
    const int lastCell = layout.firstCell + layout.length - 1;
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        const bool inside = cell >= layout.firstCell && cell <= lastCell;
        EXPECT_EQ(c.calCtrl->bttnTxt(cell), inside ? std::to_string(cell - layout.firstCell + 1) : " ") << cell;
    }
    EXPECT_EQ(c.calCtrl->date(), DateValue(layout.month, 1, layout.year));

    c.spy.clear();
    c.calCtrl->fillMonth();
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        const bool inside = cell >= layout.firstCell && cell <= lastCell;
        const NotificationId event = CalCtrl::calDisAId(cell);
        // Laying out the same month again signals each outside cell once and no inside cell. A
        // cell whose id is null has no such event, so none is expected for it.
        EXPECT_EQ(c.spy.count(event), event.isNull() ? 0 : (inside ? 0 : 1)) << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(CalCtrl, MonthLayout,
    testing::Values(LayoutCase { 2015, 2, 1, 28 }, // 28 days from a Sunday
        LayoutCase { 2000, 1, 7, 31 }, // 31 days from a Saturday
        LayoutCase { 2000, 4, 7, 30 }, // 30 days from a Saturday
        LayoutCase { 2004, 2, 1, 29 }, // leap February from a Sunday
        LayoutCase { 2026, 12, 3, 31 }));

struct StepCase {
    const char* name;
    int fromYear, fromMonth;
    // A pointer to the member function under test, so one table can drive all four steps; the int
    // it returns is not checked.
    int (CalCtrl::*step)();
    int toYear, toMonth;
};

TEST(CalCtrl, NavigationLandsOnTheFirstOfTheNeighbouringMonthOrYear)
{
    const StepCase cases[] = {
        { "next month from December", 1999, 12, &CalCtrl::nextMonth, 2000, 1 },
        { "previous month from January", 2000, 1, &CalCtrl::prevMonth, 1999, 12 },
        { "next month from February of a leap year", 2000, 2, &CalCtrl::nextMonth, 2000, 3 },
        { "next year from February 2000", 2000, 2, &CalCtrl::nextYear, 2001, 2 },
        { "previous year from March 2000", 2000, 3, &CalCtrl::prevYear, 1999, 3 },
        { "next year into the last year", 9998, 12, &CalCtrl::nextYear, 9999, 12 },
        { "previous year into the first year", 1001, 1, &CalCtrl::prevYear, 1000, 1 },
    };
    for (const StepCase& s : cases) {
        SCOPED_TRACE(s.name);
        Controller c(s.fromYear, s.fromMonth);
        ((*c.calCtrl).*s.step)();
        EXPECT_EQ(c.calCtrl->date(), DateValue(s.toMonth, 1, s.toYear));
        EXPECT_EQ(c.calCtrl->yearString(), std::to_string(s.toYear));
        // The year text is compared before it signals, so a step within one year, such as February
        // to March 2000, must give no year signal.
        EXPECT_EQ(c.spy.count(CalCtrl::yearStringId), s.fromYear == s.toYear ? 0 : 1);
    }
}

// The step throws, yet observers still get the signals of a fresh layout. A second controller on
// the same month supplies the expected list through fillMonth(), so the test need not spell out
// which cells lie outside.
TEST(CalCtrl, AStepPastEitherEndKeepsTheMonthAndSignalsItsOutsideCellsAgain)
{
    const StepCase cases[] = {
        { "next month", 9999, 12, &CalCtrl::nextMonth, 9999, 12 },
        { "next year", 9999, 3, &CalCtrl::nextYear, 9999, 3 },
        { "previous month", 1000, 1, &CalCtrl::prevMonth, 1000, 1 },
        { "previous year", 1000, 12, &CalCtrl::prevYear, 1000, 12 },
    };
    for (const StepCase& s : cases) {
        SCOPED_TRACE(s.name);
        Controller c(s.fromYear, s.fromMonth);
        const Texts cellsBefore = c.cells();
        // A recorder attached just before the step holds only what the failing call sends.
        Recorder fresh;
        fresh.startWatching(*c.calCtrl);
        Controller reference(s.fromYear, s.fromMonth);
        reference.spy.clear();
        reference.calCtrl->fillMonth();

        EXPECT_THROW(((*c.calCtrl).*s.step)(), IException);
        EXPECT_EQ(c.calCtrl->date(), DateValue(s.toMonth, 1, s.toYear));
        EXPECT_EQ(c.cells(), cellsBefore);
        EXPECT_EQ(fresh.texts(), reference.spy.texts()) << "the same signals as laying the month out again";
    }
}

struct SelectionCase {
    int year, month;
    const char* dayText;
    // Month, day and two-digit year. The century is lost, so 1999 and 9999 both end in "99" and
    // only the eight digits tell them apart.
    const char* shortText;
    const char* eightDigits;
};

// Leading blanks and a plus sign are accepted, and reading stops at the first character that is
// not a digit, so "14th" gives 14. "08" is eight, not a malformed octal number.
TEST(CalCtrl, ADayNumberBecomesTheTwoDateTexts)
{
    const SelectionCase cases[] = {
        { 2001, 3, "1", "03-01-01", "20010301" },
        { 2001, 9, "9", "09-09-01", "20010909" },
        { 2001, 10, "10", "10-10-01", "20011010" },
        { 1999, 12, "31", "12-31-99", "19991231" },
        { 2015, 2, " 7", "02-07-15", "20150207" },
        { 2015, 2, "14th", "02-14-15", "20150214" },
        { 9999, 12, "31", "12-31-99", "99991231" },
        { 1000, 1, "1", "01-01-00", "10000101" },
        // Read as the C library reads a decimal number.
        { 2001, 4, "08", "04-08-01", "20010408" },
        { 2001, 4, "30", "04-30-01", "20010430" },
        { 2001, 4, "+5", "04-05-01", "20010405" },
    };
    for (const SelectionCase& s : cases) {
        SCOPED_TRACE(s.dayText);
        Controller c(s.year, s.month);
        c.calCtrl->setSelectedDay(s.dayText);
        EXPECT_EQ(c.calCtrl->selectedDay(), s.shortText);
        EXPECT_EQ(c.calCtrl->selectedyyyymmddString(), s.eightDigits);
    }
}

// calDateSelected is sent between the two texts, so an observer that reads the eight digits during
// it gets those of the previous selection: empty the first time, "20010301" the second. Code that
// needs the new digits has to wait for selectedyyyymmddString.
TEST(CalCtrl, ASelectionSignalsDayThenEventThenDigitsEvenWhenNothingChanged)
{
    Controller c(2001, 3);
    Texts seenDigitsDuringEvent;
    c.spy.onEvent = [&](const INotificationEvent& event) {
        if (event.notificationId() == CalCtrl::calDateSelectedId)
            seenDigitsDuringEvent.push_back(c.calCtrl->selectedDay() + "/" + c.calCtrl->selectedyyyymmddString());
    };
    c.spy.clear();
    c.calCtrl->setSelectedDay("1");
    c.calCtrl->setSelectedDay("1");

    const Texts once { "CalCtrl::selectedDay", "CalCtrl::calDateSelected", "CalCtrl::selectedyyyymmddString" };
    Texts twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(c.spy.texts(), twice);
    EXPECT_EQ(c.calCtrl->date(), DateValue(3, 1, 2001));
    EXPECT_EQ(seenDigitsDuringEvent, (Texts { "03-01-01/", "03-01-01/20010301" }));
}

// A blank cell's text, or a number past the month, names no day of it: nothing is chosen,
// rather than a day counted on from the 1st into another month.
TEST(CalCtrl, TextThatNamesNoDayOfTheShownMonthIsRefusedAndChangesNothing)
{
    struct Refusal {
        int year, month;
        const char* dayText;
    };
    // The limit is the shown month's own length: 31 fails in April and 30 in February 2004, which
    // has 29 days. The two longest numbers overflow a 32-bit and a 64-bit integer and must be
    // refused, not wrapped into a valid day.
    const Refusal refusals[] = {
        { 2001, 4, "" },
        { 2001, 4, " " },
        { 2001, 4, "abc" },
        { 2001, 4, "0" },
        { 2001, 4, "-1" },
        { 2001, 4, "31" },
        { 2004, 2, "30" },
        { 9999, 12, "32" },
        { 9999, 12, "99999999999" },
        { 1000, 1, "-99999999999999999999" },
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.dayText);
        Controller c(r.year, r.month);
        // Choosing the 5th first moves the date off the 1st, where the layout put it, so a refusal
        // that reset the date would show.
        c.calCtrl->setSelectedDay("5");
        c.spy.clear();
        EXPECT_THROW(c.calCtrl->setSelectedDay(r.dayText), IException);
        EXPECT_EQ(c.calCtrl->date(), DateValue(r.month, 5, r.year));
        EXPECT_EQ(c.calCtrl->selectedDate(), DateValue(r.month, 5, r.year));
        EXPECT_TRUE(c.spy.entries.empty());
    }
}

} // namespace

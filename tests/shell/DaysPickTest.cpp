/*
 * Plays a user choosing a range or a set of days and checks the dates that come back. Each case
 * becomes an Invocation, PickRun runs it with a function that presses keys and clicks on the open
 * window, and the resulting days are compared as ISO text. The helpers find buttons and labels by
 * what they say, so the cases can also check the names a screen reader gets while the pick is
 * open. Both tests fix today's date first, so the machine's clock does not matter.
 */
#include "platform/Application.h"
#include "shell/DatePick.h"
#include "shell/Invocation.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/PickRun.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

using Mode = DaySelection::Mode;

// Builds the request for one pick. A test that needs more, such as closed days, sets it on the
// returned copy before the run.
Invocation picking(Mode mode, DateValue day, DateRange range = {})
{
    Invocation invocation;
    invocation.mode = Invocation::Mode::pick;
    invocation.selection = mode;
    invocation.date = day;
    invocation.range = range;
    return invocation;
}

// The button a screen reader names `name` (a day by its full date, an arrow, "Done").
QAbstractButton& button(QWidget& window, const QString& name)
{
    // A day's state is appended to its name, hence the prefix match: "Thursday 24 December 2026"
    // still finds the button once it reads "Thursday 24 December 2026, end of range". The first
    // visible match wins, so a name must be long enough to fit one button only.
    for (QAbstractButton* found : window.findChildren<QAbstractButton*>()) {
        if (found->isVisible() && (found->accessibleName().startsWith(name) || found->text() == name))
            return *found;
    }
    // Throwing lets callers use the returned reference without a check.
    throw std::runtime_error("no button named " + name.toStdString());
}

void clickOn(QWidget& window, const QString& name) { QTest::mouseClick(&button(window, name), Qt::LeftButton); }

// The text of the one label that counts the days chosen.
QString countLine(QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().contains("chosen"))
            return label->text();
    }
    // A text that no expectation uses, so a missing label shows up as a readable mismatch.
    return "no count line";
}

// Keeps the order of the days, so comparing the texts also checks the order of the result.
std::vector<std::string> iso(const std::vector<DateValue>& days)
{
    std::vector<std::string> out;
    for (const DateValue day : days)
        out.push_back(day.formatted("%Y-%m-%d"));
    return out;
}

// One row of the table: `opening` is the date handed to the pick, `user` acts on the window while
// it is open, and `days` is the whole expected result, in order.
struct PickCase {
    const char* what;
    Mode mode;
    DateValue opening;
    DateRange range;
    std::function<void(QWidget& window)> user;
    std::vector<std::string> days; // none: the pick ended without a result
};

TEST(DaysPick, EachPickGivesTheDaysShownAsChosenInDateOrder)
{
    // The argument orders differ: FixedToday takes year, month, day, but DateValue takes month,
    // day, year.
    const FixedToday today(2026, 12, 16);
    const DateValue dec24(12, 24, 2026);
    const std::vector<PickCase> cases {
        { "a range typed backwards by keys", Mode::range, dec24, {},
            [](QWidget&) {
                // Return fixes the 24th as the first end; six steps left then bring the focus to
                // 24 - 6 = 18.
                pressFocused(Qt::Key_Return);
                for (int i = 0; i < 6; ++i)
                    pressFocused(Qt::Key_Left);
                // The focused day already counts as the other end. It is earlier than the 24th, so
                // it is named the start although it was reached last.
                EXPECT_EQ(focusedName(), "Friday 18 December 2026, start of range");
                pressFocused(Qt::Key_Space);
            },
            { "2026-12-18", "2026-12-24" } },
        { "a range typed backwards with Shift", Mode::range, dec24, {},
            [](QWidget& window) {
                // No Return comes first: Shift with the arrow takes the day it leaves, the 24th,
                // as the fixed end, so the single Return below completes the range.
                for (int i = 0; i < 6; ++i)
                    pressFocused(Qt::Key_Left, Qt::ShiftModifier);
                EXPECT_EQ(button(window, "Thursday 24 December 2026").accessibleName(),
                    "Thursday 24 December 2026, end of range");
                EXPECT_EQ(button(window, "Monday 21 December 2026").accessibleName(),
                    "Monday 21 December 2026, in range");
                pressFocused(Qt::Key_Return);
            },
            { "2026-12-18", "2026-12-24" } },
        { "a range across a month by clicks", Mode::range, DateValue(11, 16, 2026), {},
            [](QWidget& window) {
                clickOn(window, "Monday 30 November 2026");
                clickOn(window, "Next month");
                // The full name is compared because button() would also accept a state after the
                // date.
                EXPECT_EQ(button(window, "Thursday 3 December 2026").accessibleName(),
                    "Thursday 3 December 2026")
                    << "no band before the focus or pointer reaches it";
                clickOn(window, "Thursday 3 December 2026");
            },
            { "2026-11-30", "2026-12-03" } },
        { "Shift+click runs the range from the focused day to the day clicked", Mode::range, dec24, {},
            [](QWidget& window) {
                // No end has been set, so the focused 24th serves as one and this single click
                // completes the range.
                QTest::mouseClick(&button(window, "Monday 28 December 2026"), Qt::LeftButton, Qt::ShiftModifier);
            },
            { "2026-12-24", "2026-12-28" } },
        { "Shift+click backwards, after an end was dropped", Mode::range, dec24, {},
            [](QWidget& window) {
                // Shift+Right moves the focus to the 25th, and Escape drops the end on the 24th
                // but leaves the focus. The Shift+click therefore runs from the 25th back to the
                // 15th; a result ending on the 24th would mean the dropped end was remembered.
                pressFocused(Qt::Key_Right, Qt::ShiftModifier);
                pressFocused(Qt::Key_Escape);
                QTest::mouseClick(&button(window, "Tuesday 15 December 2026"), Qt::LeftButton, Qt::ShiftModifier);
            },
            { "2026-12-15", "2026-12-25" } },
        { "Shift+End moves the other end to the month's last day", Mode::range, dec24, {},
            [](QWidget&) {
                pressFocused(Qt::Key_End, Qt::ShiftModifier);
                pressFocused(Qt::Key_Return);
            },
            { "2026-12-24", "2026-12-31" } },
        { "the same day twice is a range of one day", Mode::range, dec24, {},
            [](QWidget&) {
                pressFocused(Qt::Key_Return);
                EXPECT_EQ(focusedName(), "Thursday 24 December 2026, start of range, end of range");
                pressFocused(Qt::Key_Return);
            },
            { "2026-12-24", "2026-12-24" } },
        { "Escape with one end drops it and the pick goes on", Mode::range, dec24, {},
            [](QWidget&) {
                pressFocused(Qt::Key_Return);
                pressFocused(Qt::Key_Right);
                pressFocused(Qt::Key_Escape);
                // No state follows the date, so the end on the 24th is gone while the focus stayed
                // on the 25th. The new range starts here.
                EXPECT_EQ(focusedName(), "Friday 25 December 2026");
                pressFocused(Qt::Key_Return);
                pressFocused(Qt::Key_Right);
                pressFocused(Qt::Key_Return);
            },
            { "2026-12-25", "2026-12-26" } },
        { "Escape with one end, then again, cancels", Mode::range, dec24, {},
            [](QWidget&) {
                // The first Escape only drops the end; with none left, the second closes the pick
                // without a result.
                pressFocused(Qt::Key_Return);
                pressFocused(Qt::Key_Escape);
                pressFocused(Qt::Key_Escape);
            },
            {} },
        { "only days within the range can be an end", Mode::range, dec24,
            { DateValue(12, 20, 2026), DateValue(12, 28, 2026) },
            [](QWidget& window) {
                pressFocused(Qt::Key_Return);
                clickOn(window, "Tuesday 29 December 2026"); // disabled: chooses nothing
                pressFocused(Qt::Key_End, Qt::ShiftModifier); // stops at the range's last day
                pressFocused(Qt::Key_Return);
            },
            { "2026-12-24", "2026-12-28" } },
        { "a set with one day taken back, ended by Done", Mode::multiple, dec24, {},
            [](QWidget& window) {
                EXPECT_FALSE(button(window, "Done").isEnabled()) << "off while no day is chosen";
                EXPECT_EQ(countLine(window), "No day chosen");
                // The clicks are out of date order, and the second one on the 21st takes it back,
                // which leaves the 18th and the 20th.
                clickOn(window, "Friday 18 December 2026");
                clickOn(window, "Monday 21 December 2026");
                clickOn(window, "Sunday 20 December 2026");
                EXPECT_EQ(countLine(window), "3 days chosen");
                clickOn(window, "Monday 21 December 2026");
                EXPECT_EQ(countLine(window), "2 days chosen");
                EXPECT_EQ(button(window, "Friday 18 December 2026").accessibleName(), "Friday 18 December 2026, chosen");
                clickOn(window, "Done");
            },
            { "2026-12-18", "2026-12-20" } },
        { "a set kept across months, ended by Ctrl+Enter", Mode::multiple, dec24, {},
            [](QWidget&) {
                // The days are added as December 2026, January 2027 (Page Down) and January 2026
                // (Shift+Page Up, a year back). The expected list is sorted, so a result in the
                // order of the presses would fail.
                pressFocused(Qt::Key_Space);
                pressFocused(Qt::Key_PageDown);
                pressFocused(Qt::Key_Return);
                pressFocused(Qt::Key_PageUp, Qt::ShiftModifier);
                pressFocused(Qt::Key_Return);
                EXPECT_EQ(focusedName(), "Saturday 24 January 2026, chosen");
                // A plain Return toggles the focused day in this mode, so ending the set takes
                // Ctrl.
                pressFocused(Qt::Key_Return, Qt::ControlModifier);
            },
            { "2026-01-24", "2026-12-24", "2027-01-24" } },
        { "Page Up after a press steps back a whole month", Mode::multiple, dec24, {},
            [](QWidget&) {
                pressFocused(Qt::Key_Return);
                pressFocused(Qt::Key_PageUp);
                EXPECT_EQ(focusedName(), "Tuesday 24 November 2026");
                pressFocused(Qt::Key_Return);
                pressFocused(Qt::Key_Return, Qt::ControlModifier);
            },
            { "2026-11-24", "2026-12-24" } },
        { "Ctrl+Enter with no day chosen ends nothing; Escape cancels a set", Mode::multiple, dec24, {},
            [](QWidget&) {
                // The pick stays open here. The next Return chooses the 24th and Escape discards
                // it: a cancelled set gives no partial result.
                pressFocused(Qt::Key_Return, Qt::ControlModifier);
                pressFocused(Qt::Key_Return);
                pressFocused(Qt::Key_Escape);
            },
            {} },
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // `days` is read straight after construction, so the constructor has to play the whole
        // pick.
        const PickRun pick(picking(c.mode, c.opening, c.range), c.user);
        EXPECT_EQ(iso(pick.days), c.days);
    }
}

// Sundays closed: a range stops short of one unless it may run across closed days.
TEST(DaysPick, ARangeRunsAcrossAClosedDayOnlyWhenAllowed)
{
    const FixedToday today(2026, 12, 16);
    const struct {
        bool acrossClosed;
        std::vector<std::string> days;
    } cases[] = {
        { false, { "2026-12-24", "2026-12-26" } },
        { true, { "2026-12-24", "2026-12-29" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.acrossClosed ? "across closed days" : "kept open");
        Invocation invocation = picking(Mode::range, DateValue(12, 24, 2026));
        // 27 December 2026 is a Sunday, so a range from Thursday 24 to Tuesday 29 must cross one
        // closed day.
        invocation.dayRules.disabled.addWeekdays(DisabledDays::weekdaysFrom("sun"));
        invocation.rangeAcrossClosed = c.acrossClosed;
        const PickRun pick(invocation, [&c](QWidget& window) {
            clickOn(window, "Thursday 24 December 2026");
            clickOn(window, "Tuesday 29 December 2026");
            // The second click has already completed the range, so there is no refusal to check.
            if (c.acrossClosed)
                return;
            // Refused: the band stops on the Saturday and the first end stays.
            EXPECT_EQ(button(window, "Saturday 26 December 2026").accessibleName(),
                "Saturday 26 December 2026, end of range");
            // The bare date shows that the refused day was not taken as an end.
            EXPECT_EQ(button(window, "Tuesday 29 December 2026").accessibleName(), "Tuesday 29 December 2026");
            clickOn(window, "Saturday 26 December 2026");
        });
        EXPECT_EQ(iso(pick.days), c.days);
    }
}

} // namespace

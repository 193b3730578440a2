/*
 * Drives the date picker by key press, click and wheel, and checks what a keyboard user and a
 * screen reader meet. Each test pins today with a FixedToday, builds the main window through a
 * MainWindowDriver, and mostly works on through the CalendarDriver that selectDateByKeyboard
 * returns. Today has to be pinned before the calendar opens, because the opening day, the cells
 * and the expected names follow from it. The later tests read Qt's accessibility interfaces for
 * names, roles and relations, and check the order in which focus changes and notices arrive.
 */
#include "calendar/CalCtrl.h"
#include "calendar/CalReset.h"
#include "core/DateValue.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/ControlGroup.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "shell/CalendarVariable.h"
#include "shell/Dorvex.h"
#include "shell/Startup.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/MainWindowDriver.h"
#include "support/Recorder.h"
#include "support/ShowsMonth.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Select Date must hold the focus as soon as the window is up, with no key or click sent first.
// The ending ", today" shows that the calendar opened on the pinned date and also knows it as
// today.
TEST(KeyboardMainWindow, SelectDateHasTheFocusAndEnterOpensACalendarOnToday)
{
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    EXPECT_TRUE(keys->selectDateButton().hasFocus());
    const CalendarDriver& open = keys.selectDateByKeyboard();
    EXPECT_EQ(open.focusedDayName(), "Wednesday 16 December 2026, today");
}

// One row of the table below. Its keys are pressed one after another in a single calendar, with no
// return to the start between them, so a row with several keys checks where the whole run ends.
struct KeyCase {
    int year, month, day; // today, where the calendar opens and the focus starts
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* focused; // the day focused afterwards, as a screen reader names it
    const char* gridName; // the month shown afterwards
};

TEST(KeyboardCalendar, KeysMoveTheFocusAcrossDaysMonthsAndYears)
{
    constexpr auto none = Qt::NoModifier;
    constexpr auto shift = Qt::ShiftModifier;
    // Down adds seven days, so 30 December 2026 leads to 6 January 2027 and the month shown
    // changes with it. Page Down from 31 January 2024 finds no 31st and takes the 29th. At the
    // ends of the supported dates a step is dropped, not shortened: Down from 28 December 9999
    // would pass the 31st, so the focus stays on the 28th.
    const KeyCase cases[] = {
        { 2026, 12, 16, { { Qt::Key_Right, none } }, "Thursday 17 December 2026", "December 2026" },
        { 2026, 12, 16, { { Qt::Key_Up, none } }, "Wednesday 9 December 2026", "December 2026" },
        { 2026, 12, 16, { { Qt::Key_Down, none } }, "Wednesday 23 December 2026", "December 2026" },
        { 2026, 12, 16, { { Qt::Key_Home, none } }, "Tuesday 1 December 2026", "December 2026" },
        { 2026, 12, 16, { { Qt::Key_End, none } }, "Thursday 31 December 2026", "December 2026" },
        // Past the month's edge the month steps, as its arrow button does.
        { 2026, 12, 1, { { Qt::Key_Left, none } }, "Monday 30 November 2026", "November 2026" },
        { 2026, 12, 30, { { Qt::Key_Down, none } }, "Wednesday 6 January 2027", "January 2027" },
        { 2024, 2, 29, { { Qt::Key_Right, none } }, "Friday 1 March 2024", "March 2024" },
        // Page keys keep the day number, or take the month's last day where it is shorter.
        { 2024, 1, 31, { { Qt::Key_PageDown, none } }, "Thursday 29 February 2024", "February 2024" },
        { 2024, 2, 29, { { Qt::Key_PageDown, shift } }, "Friday 28 February 2025", "February 2025" },
        { 2024, 3, 31, { { Qt::Key_PageUp, none } }, "Thursday 29 February 2024", "February 2024" },
        { 2026, 12, 16, { { Qt::Key_PageUp, shift } }, "Tuesday 16 December 2025", "December 2025" },
        // Nothing leaves 1 January 1000 to 31 December 9999.
        { 1000, 1, 1, { { Qt::Key_Left, none }, { Qt::Key_Up, none }, { Qt::Key_PageUp, none }, { Qt::Key_PageUp, shift } },
            "Wednesday 1 January 1000, today", "January 1000" },
        { 9999, 12, 31, { { Qt::Key_Right, none }, { Qt::Key_Down, none }, { Qt::Key_PageDown, none }, { Qt::Key_PageDown, shift } }, "Friday 31 December 9999, today", "December 9999" },
        { 9999, 12, 28, { { Qt::Key_Down, none } }, "Tuesday 28 December 9999, today", "December 9999" },
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) + " to "
            + c.focused);
        // The pinned day is set before the window is built and, as locals are destroyed in reverse
        // order, outlives it. Each row gets both afresh, so no focus or month carries over from
        // the row before.
        const FixedToday fixedToday(c.year, c.month, c.day);
        MainWindowDriver keys;
        CalendarDriver& open = keys.selectDateByKeyboard();
        const Calendar& calendar = open.calendar();
        for (const auto& [key, modifiers] : c.keys)
            open.press(key, modifiers);
        // The focused day, the grid's name and the month drawn are checked apart, as a step could
        // move one of them and leave another behind.
        EXPECT_EQ(open.focusedDayName(), c.focused);
        EXPECT_EQ(calendar.grid().name(), c.gridName);
        EXPECT_TRUE(showsItsMonth(calendar));
    }
}

// From 1 December, Left leads to 30 November, and the previous month's arrow leads to November
// too, so both ways step one month back. The lists of notifications are compared, not the day that
// ends up focused.
TEST(KeyboardCalendar, AStepPastTheMonthRunsTheSameNotificationsAsTheArrowButton)
{
    std::vector<std::string> byKey, byButton;
    for (const bool useKey : { true, false }) {
        const FixedToday fixedToday(2026, 12, 1);
        MainWindowDriver keys;
        CalendarDriver& open = keys.selectDateByKeyboard();
        Calendar& calendar = open.calendar();
        // Both recorders of a round share one list, so the comparison covers the order between the
        // two sources as well as what each one sends. They start watching once the calendar is
        // open, which keeps the notifications of opening it out of the lists.
        Recorder controller("calCtrl", useKey ? &byKey : &byButton);
        Recorder reset("calReset", useKey ? &byKey : &byButton);
        controller.startWatching(calendar.calCtrl());
        reset.startWatching(calendar.calReset());
        if (useKey)
            open.press(Qt::Key_Left);
        else
            click(calendar.controls().prevMonthButton());
    }
    // Two empty lists would compare equal, so this check keeps the next one from passing when
    // nothing was recorded at all.
    EXPECT_FALSE(byKey.empty());
    EXPECT_EQ(byKey, byButton);
}

TEST(KeyboardCalendar, EnterOrSpaceChoosesTheDayAndEscapeClosesWithoutChoosing)
{
    for (const Qt::Key choose : { Qt::Key_Return, Qt::Key_Space }) {
        const FixedToday fixedToday(2026, 12, 16);
        MainWindowDriver keys;
        CalendarDriver& open = keys.selectDateByKeyboard();
        // Moving to the 17th first makes the choice differ from today; otherwise a picker that
        // always answered with its opening day would pass.
        open.press(Qt::Key_Right);
        open.press(choose);
        EXPECT_FALSE(open.isOpen());
        // One choice fills two fields in different forms: the 17th appears as 12-17-26 in one and
        // as 20261217 in the other.
        EXPECT_EQ(keys->dateField().text(), "12-17-26");
        EXPECT_EQ(keys->yyyymmddField().text(), "20261217");
        // The focus may come back only after further events, so the check runs the event loop and
        // polls until it holds or the wait times out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return keys->selectDateButton().hasFocus(); }))
            << "focus is back on Select Date";
    }
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    open.press(Qt::Key_Escape);
    EXPECT_FALSE(open.isOpen());
    // The driver can still be asked after its calendar has closed. An empty optional, together
    // with the empty date field, tells a cancelled calendar from one that chose today.
    EXPECT_EQ(open.chosen(), std::nullopt);
    EXPECT_EQ(keys->dateField().text(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys->selectDateButton().hasFocus(); }));
}

TEST(KeyboardCalendar, TabRunsTopToBottomWithTheGridAsOneStop)
{
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    const Calendar& calendar = open.calendar();
    // 1 December 2026 is a Tuesday, which is cell 3 when weeks start on Sunday, so day n lies in
    // cell n + 2 and the 16th in cell 18.
    const IWindow* const today = &calendar.controls().buttonForCell(18);
    // The focus starts on today, so the first Tab leaves the grid and wraps to the top of the
    // window. The grid comes last as a single stop: the fifth Tab returns to the 16th, not to some
    // other day.
    const std::vector<const IWindow*> forward { &calendar.controls().prevYearButton(), &calendar.controls().nextYearButton(),
        &calendar.controls().prevMonthButton(), &calendar.controls().nextMonthButton(), today };
    for (const IWindow* expected : forward) {
        open.press(Qt::Key_Tab);
        EXPECT_TRUE(expected->hasFocus()) << expected->accessibleName();
    }
    // The forward run ended on today, the last entry, so the way back starts one entry before it.
    // Four presses then reach the previous year's arrow.
    for (auto back = forward.rbegin() + 1; back != forward.rend(); ++back) {
        // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
        open.press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE((*back)->hasFocus()) << (*back)->accessibleName();
    }
}

// A click on an arrow, or the wheel, steps the month as Page Up and Page Down do: the
// keyboard stays in the grid, on the same day number, kept within the month and the range.
TEST(KeyboardCalendar, AMouseStepLeavesTheKeyboardOnTheKeptDay)
{
    {
        // The inner block ends the first window and its pinned day before the second half pins 31
        // December and opens another.
        const FixedToday fixedToday(2026, 12, 16);
        MainWindowDriver keys;
        CalendarDriver& open = keys.selectDateByKeyboard();
        const Calendar& calendar = open.calendar();
        open.press(Qt::Key_Tab); // on the previous year's arrow
        click(calendar.controls().nextMonthButton());
        // The keyboard was on the previous year's arrow. After the click it is neither there nor
        // on the arrow clicked, but on the 16th of the new month, so that Left and Return go on
        // from that day to the 15th.
        EXPECT_FALSE(calendar.controls().nextMonthButton().hasFocus()) << "a click does not focus an arrow";
        EXPECT_EQ(open.focusedDayName(), "Saturday 16 January 2027");
        open.press(Qt::Key_Left);
        open.press(Qt::Key_Return);
        EXPECT_EQ(keys->yyyymmddField().text(), "20270115");
    }
    // By the wheel, from the 31st: February's last day, then the 28th of March, as Page
    // Down keeps it; the main window's fields get the day shown.
    const FixedToday fixedToday(2026, 12, 31);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    const Calendar& calendar = open.calendar();
    // One wheel notch is 120 units, so -240 makes two steps forward: 31 December, 31 January, 28
    // February. The day number is cut to 28 on the way and is not restored, so the next notch
    // gives 28 March, not the 31st.
    turnWheel(calendar, -240);
    EXPECT_EQ(calendar.grid().name(), "February 2027");
    EXPECT_EQ(open.focusedDayName(), "Sunday 28 February 2027");
    turnWheel(calendar, -120);
    EXPECT_EQ(open.focusedDayName(), "Sunday 28 March 2027");
    // With Shift held, a notch steps a whole year, and a positive turn goes back: 28 March 2027
    // becomes 28 March 2026.
    turnWheel(calendar, 120, Qt::ShiftModifier);
    EXPECT_EQ(open.focusedDayName(), "Saturday 28 March 2026");
    open.press(Qt::Key_Return);
    EXPECT_EQ(keys->dateField().text(), "03-28-26");
    EXPECT_EQ(keys->yyyymmddField().text(), "20260328");
}

TEST(KeyboardMainWindow, CtrlQEndsTheProgramFromEitherWindow)
{
    for (const bool fromCalendar : { false, true }) {
        const FixedToday fixedToday(2026, 12, 16);
        MainWindowDriver keys;
        if (fromCalendar)
            keys.selectDateByKeyboard();
        // The key goes to whatever has the focus: Select Date in the first round, a day of the
        // calendar in the second.
        pressFocused(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(keys->isClosed());
        // No frame may stay open, so quitting from the calendar has to close the main window as
        // well as the calendar itself.
        EXPECT_EQ(Application::current().openFrameCount(), 0u);
    }
}

// What a screen reader is told.
QString nameOf(const IWindow& window)
{
    // Asks the accessible interface, as an assistive technology would, and not the widget's own
    // property. The interface may build a name from other sources, so the two can differ.
    return QAccessible::queryAccessibleInterface(window.widget())->text(QAccessible::Name);
}

TEST(ScreenReader, DaysAreNamedByTheirFullDateAndBlankCellsHaveNoName)
{
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    const Calendar& calendar = open.calendar();
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(18)), "Wednesday 16 December 2026, today");
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(19)), "Thursday 17 December 2026");
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(3)), "Tuesday 1 December 2026");
    // December fills cells 3 to 33, so cells 1 and 37 are blank, one on each side of the month.
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(1)), "");
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(37)), "");
    click(calendar.controls().prevMonthButton());
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(1)), "Sunday 1 November 2026");
    // November 2026 starts in cell 1, so cell 18 now holds the 18th. The ", today" that this cell
    // carried in December must go with the old date.
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(18)), "Wednesday 18 November 2026") << "no longer today";
}

TEST(ScreenReader, DaysAreNamedOnlyOnceAnAssistiveTechnologyListens)
{
    // The flag belongs to the whole process, not to one window, so it is switched off before the
    // calendar is built. The test itself switches it on again below.
    QAccessible::setActive(false);
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    Calendar& calendar = open.calendar();
    // Reads the stored name directly, as the point is whether one was made, not what an accessible
    // interface would answer.
    EXPECT_EQ(calendar.controls().buttonForCell(18).accessibleName(), "") << "nobody listens: no names are made";
    QAccessible::setActive(true); // a screen reader starts while the calendar is open
    // The days already on show are named without a step or a reopening. The Page Down that follows
    // checks that later months are named too: 1 January 2027 is a Friday, cell 6.
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(18)), "Wednesday 16 December 2026, today");
    open.press(Qt::Key_PageDown);
    EXPECT_EQ(nameOf(calendar.controls().buttonForCell(6)), "Friday 1 January 2027");
}

TEST(ScreenReader, ArrowsFieldsAndFramesHaveNamesAndRelations)
{
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    const Calendar& calendar = open.calendar();
    const std::pair<const IWindow*, const char*> arrows[] = {
        { &calendar.controls().prevMonthButton(), "Previous month" }, { &calendar.controls().nextMonthButton(), "Next month" },
        { &calendar.controls().prevYearButton(), "Previous year" }, { &calendar.controls().nextYearButton(), "Next year" }
    };
    for (const auto& [arrow, name] : arrows) {
        EXPECT_EQ(nameOf(*arrow), name);
        // The tip opens with the same words as the accessible name, so what is seen and what is
        // heard agree; the key that does the same step comes after them.
        EXPECT_TRUE(arrow->widget()->toolTip().startsWith(name)) << name;
        EXPECT_TRUE(arrow->widget()->toolTip().contains("Page")) << "the tip names the key";
    }

    const std::pair<const TextField*, const StaticText*> fields[] = {
        { &keys->dateField(), &keys->dateLabel() },
        { &keys->yyyymmddField(), &keys->yyyymmddLabel() }
    };
    for (const auto& [field, caption] : fields) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field->widget());
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), caption->text());
        const auto labelledBy = iface->relations(QAccessible::Label);
        // Exactly one label is expected, and the test stops here otherwise, since front() on an
        // empty list is undefined.
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy.front().first->object(), caption->widget());
    }

    // The two windows are of different types, so both are cast to their common base to form one
    // list.
    for (const IFrameWindow* frame : { static_cast<const IFrameWindow*>(&keys.window()),
             static_cast<const IFrameWindow*>(&calendar) }) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(frame->widget());
        EXPECT_EQ(iface->role(), QAccessible::Window);
        EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), frame->title());
    }
}

TEST(ScreenReader, TheGridIsNamedByTheMonthItShows)
{
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    Calendar& calendar = open.calendar();
    QWidget* grid = calendar.controls().buttonForCell(18).widget()->parentWidget();
    // The interface is fetched once and kept, so the later checks show that its name follows the
    // month without a new query.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    EXPECT_EQ(iface->role(), QAccessible::Grouping);
    EXPECT_EQ(iface->text(QAccessible::Name), "December 2026");

    // Qt announces a change of name itself; the offscreen platform has no screen reader to
    // hear it (tools/check-a11y.py listens on a real desktop).
    click(calendar.controls().nextMonthButton());
    EXPECT_EQ(iface->text(QAccessible::Name), "January 2027");
    open.press(Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(iface->text(QAccessible::Name), "January 2026");
}

} // namespace

namespace {

TEST(ScreenReader, AStepByTheArrowsIsAnnouncedAsANotification)
{
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    Calendar& calendar = open.calendar();
    click(calendar.controls().nextMonthButton());
    EXPECT_EQ(calendar.lastAnnouncement(), "January 2027");
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(calendar.widget());
    QAccessibleInterface* notification = nullptr;
    // The notification is looked for by role among the frame's direct children, so the test does
    // not depend on its position there.
    for (int i = 0; i < frame->childCount(); ++i) {
        if (frame->child(i)->role() == QAccessible::Notification)
            notification = frame->child(i);
    }
    ASSERT_NE(notification, nullptr) << "the frame holds a notification";
    // The announcement is recorded at once, but the object a screen reader hears gets its text
    // only when the event loop runs. Until then it must not say "January 2027".
    EXPECT_NE(notification->text(QAccessible::Name), "January 2027")
        << "the notice comes after the step's own changes, not amid them";
    QCoreApplication::processEvents();
    EXPECT_EQ(notification->text(QAccessible::Name), "January 2027");
    EXPECT_FALSE(notification->state().invisible);
    QTest::keyClick(calendar.controls().prevYearButton().widget(), Qt::Key_Space); // Space on an arrow
    EXPECT_EQ(calendar.lastAnnouncement(), "January 2026");
    // This step leads to February 2026, yet the last announcement stays "January 2026": the newly
    // focused day already names its month, and a notice as well would say it twice.
    open.press(Qt::Key_PageDown);
    EXPECT_EQ(calendar.lastAnnouncement(), "January 2026") << "a step by the grid's keys is said by its day";
}

TEST(ScreenReader, AKeyAcrossTheMonthsEdgeMovesTheFocusOnlyToTheNewDay)
{
    // 31 January 2027 lies in cell 36, which February (from cell 2, 28 days) leaves blank.
    const FixedToday fixedToday(2027, 1, 31);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    Calendar& calendar = open.calendar();
    // Each focus change is logged, including a moment when nothing has the focus. Disabling a
    // focused widget makes Qt move the focus on by itself, so blanking cell 36 too early would add
    // an entry here.
    std::vector<QString> focused;
    const QMetaObject::Connection watch = QObject::connect(qApp, &QApplication::focusChanged,
        [&](QWidget*, QWidget* now) { focused.push_back(now ? now->accessibleName() : "nothing"); });
    open.press(Qt::Key_Right);
    // The handler writes to a local list that is destroyed before the window is. Left connected,
    // it would use a dead list when the closing window gives up the focus.
    QObject::disconnect(watch);
    EXPECT_EQ(focused, std::vector<QString> { "Monday 1 February 2027" });
    EXPECT_FALSE(calendar.controls().buttonForCell(36).isEnabled()) << "the blank cell is disabled once the focus has left";
    EXPECT_FALSE(calendar.controls().buttonForCell(36).widget()->isEnabled());
}

TEST(ScreenReader, TheGridOffersItsDaysInDateOrderAndNoBlankCells)
{
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    CalendarDriver& open = keys.selectDateByKeyboard();
    Calendar& calendar = open.calendar();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(calendar.controls().buttonForCell(18).widget()->parentWidget());
    // Counts days, not cells, so child n - 1 is day n. The test stops on a wrong count, before the
    // loop asks for children that may not exist.
    ASSERT_EQ(grid->childCount(), 31);
    // The space before the number matters: "1 December" is also found in "11 December", while " 1
    // December" is not.
    for (int day = 1; day <= 31; ++day)
        EXPECT_TRUE(grid->child(day - 1)->text(QAccessible::Name).contains(QString(" %1 December").arg(day))) << day;
    EXPECT_EQ(grid->indexOfChild(QAccessible::queryAccessibleInterface(calendar.controls().buttonForCell(1).widget())), -1)
        << "a blank cell is no button";
}

TEST(ScreenReader, TheChosenDayIsSaidWithSelectDateWhenTheFocusComesBack)
{
    const FixedToday fixedToday(2026, 12, 16);
    MainWindowDriver keys;
    keys.selectDateByKeyboard();
    pressFocused(Qt::Key_Up);
    pressFocused(Qt::Key_Return);
    settle();
    EXPECT_TRUE(keys->selectDateButton().hasFocus());
    // Up moved the choice from the 16th to the 9th, so the description shows the day chosen and
    // not the one the calendar opened on.
    EXPECT_EQ(keys->selectDateButton().accessibleDescription(), "Chosen: Wednesday 9 December 2026");
}

} // namespace

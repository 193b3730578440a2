/*
 * Runs the main window and the calendar it opens as a user would, from the Select Date button to
 * the two date fields. The tests press real controls, then look at the fields, at the calendar
 * held by the main window's calendar variable and at the application's count of open frames.
 * Closing a calendar and releasing it are separate steps: the close shows at once, the object goes
 * when events are next processed. That is why settle() stands between an action and a check that
 * something is gone, and why a calendar reference must not be used after it.
 */
#include "calendar/CalCtrl.h"
#include "calendar/CalSelect.h"
#include "core/IException.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/MessageBox.h"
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

#include <QApplication>
#include <QLineEdit>
#include <QWindow>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The main window as start-up builds it, on 16 December 2026.
struct EndToEnd : testing::Test {
    // Declared before the window, so the date is already fixed when the window is built and stays
    // fixed until it has been destroyed.
    FixedToday today { 2026, 12, 16 };
    MainWindowDriver mainWindow;

    // Opens a new calendar at each call. The reference is good only until that calendar has been
    // closed or replaced and events have run.
    Calendar& selectDate() { return mainWindow.selectDate().calendar(); }

    static void clickTimes(const IWindow& button, int times)
    {
        for (int i = 0; i < times; ++i)
            click(button);
    }

    // Presses the day button that shows `day`.
    static void pickDay(const Calendar& calendar, int day)
    {
        // Cells count from 1. The search stops at the first match, because the press chooses the
        // day and closes the calendar whose buttons are being searched.
        for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
            if (calendar.controls().buttonForCell(cell).text() == std::to_string(day)) {
                click(calendar.controls().buttonForCell(cell));
                return;
            }
        }
        // Records the failure without leaving the test, so the checks after the call still run.
        ADD_FAILURE() << "no button shows " << day;
    }
};

TEST_F(EndToEnd, SelectDateOpensACalendarOnTodaysMonth)
{
    const Calendar& calendar = selectDate();
    EXPECT_TRUE(calendar.isVisible());
    EXPECT_EQ(calendar.id(), 15006u);
    EXPECT_EQ(calendar.title(), "Current Date - 12-16-26");
    EXPECT_EQ(calendar.controls().monthLabel().text(), "December");
    EXPECT_TRUE(showsMonth(calendar, DateValue(12, 1, 2026)));
    // The owner is the canvas inside the main window, not the frame itself.
    EXPECT_EQ(calendar.owner(), static_cast<IWindow*>(&mainWindow->clientCanvas()));
}

TEST_F(EndToEnd, TheCalendarOpensBesideTheMainWindowAndWhollyOnTheScreen)
{
    // Desktop coordinates, y up, on the 1024 x 768 test screen.
    const struct {
        QPoint mainCorner; // where the user moved the main window, as Qt places it
        IPoint calendarCorner;
    } cases[] = {
        { QPoint(30, 30), IPoint { 45, 345 } }, // where it was designed to be
        { QPoint(330, 200), IPoint { 345, 175 } }, // moved: the same offset
        { QPoint(900, 30), IPoint { 721, 345 } }, // by the right edge: moved back onto the screen
        { QPoint(30, 700), IPoint { 45, 0 } }, // by the bottom edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mainCorner.x()) + "," + std::to_string(c.mainCorner.y()));
        mainWindow->widget()->move(c.mainCorner);
        Calendar& calendar = selectDate();
        EXPECT_EQ(calendar.frameRect().minimum(), c.calendarCorner);
        // Close this calendar and let it be released, so the next case starts with the main window
        // alone.
        QTest::keyClick(calendar.widget(), Qt::Key_Escape);
        settle();
    }
}

TEST_F(EndToEnd, AClockOutsideTheCalendarsDatesIsToldAndTheWindowStaysUsable)
{
    std::vector<std::string> told;
    // Answers the message box in the user's place and keeps its text for the checks.
    MessageBox::setScript([&](const std::string& text) {
        told.push_back(text);
        return MessageBox::ok;
    });
    {
        // Replaces the fixture's date for this block only; the 2026 date is back once it ends.
        const FixedToday farFuture(10001, 1, 1);
        // The button is clicked directly because selectDate() returns a calendar, and here none
        // opens.
        click(mainWindow->selectDateButton());
        EXPECT_EQ(mainWindow->calendarVariable().heldPart(), nullptr) << "no calendar opened";
        // Must stop the test on failure: front() on an empty vector is undefined.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told.front().find("outside"), std::string::npos) << told.front();
    }
    // The script holds a reference to `told`, so it is taken out before that vector goes out of
    // scope.
    MessageBox::setScript({});
    settle();
    EXPECT_TRUE(selectDate().isVisible()) << "with the clock back, Select Date works again";
}

// Needs no window: calendarFailure only turns an exception into the text for the user.
TEST(CalendarFailure, BlamesTheClockOnlyWhenTodayLiesOutsideTheCalendarsDates)
{
    const std::runtime_error failure("the window system refused a window");
    {
        const FixedToday farFuture(10001, 1, 1);
        const std::string told = Dorvex::calendarFailure(IException("There is no such date."));
        // rfind with position 0 finds the text only at the very start, so this is a "begins with"
        // check.
        EXPECT_EQ(told.rfind("Today's date lies outside the dates the calendar can show", 0), 0u) << told;
        // The exception passed in does not mention 10001, so the year must come from the clock.
        EXPECT_NE(told.find("10001"), std::string::npos) << "the clock's own detail: " << told;
    }
    const FixedToday today(2026, 12, 17);
    EXPECT_EQ(Dorvex::calendarFailure(failure), "The calendar could not be opened: the window system refused a window");
}

TEST_F(EndToEnd, TheFourPictureButtonsStepMonthsAndYears)
{
    const Calendar& calendar = selectDate();
    // December 2026 less 11 years and 10 months is February 2015. It takes exactly four rows,
    // cells 1 to 28.
    clickTimes(calendar.controls().prevYearButton(), 11);
    clickTimes(calendar.controls().prevMonthButton(), 10);
    EXPECT_EQ(calendar.controls().monthLabel().text(), "February");
    EXPECT_TRUE(showsMonth(calendar, DateValue(2, 1, 2015))); // 28 days from a Sunday

    // 15 years and one month back from February 2015. With the first on a Saturday, the days run
    // from cell 7 to cell 37, the far end of the grid.
    clickTimes(calendar.controls().prevYearButton(), 15);
    clickTimes(calendar.controls().prevMonthButton(), 1);
    // The leading blank is part of the label's text, as are the two before April below.
    EXPECT_EQ(calendar.controls().monthLabel().text(), " January");
    EXPECT_TRUE(showsMonth(calendar, DateValue(1, 1, 2000))); // 31 days from a Saturday

    clickTimes(calendar.controls().nextMonthButton(), 3);
    EXPECT_EQ(calendar.controls().monthLabel().text(), "  April");
    EXPECT_TRUE(showsMonth(calendar, DateValue(4, 1, 2000))); // 30 days from a Saturday

    clickTimes(calendar.controls().nextYearButton(), 4);
    clickTimes(calendar.controls().prevMonthButton(), 2);
    EXPECT_TRUE(showsMonth(calendar, DateValue(2, 1, 2004))); // a leap February from a Sunday
}

TEST_F(EndToEnd, PressingADayFillsBothFieldsAndClosesTheCalendar)
{
    Calendar& calendar = selectDate();
    clickTimes(calendar.controls().prevYearButton(), 11);
    clickTimes(calendar.controls().prevMonthButton(), 10);

    // Watching starts after the month steps, so the list below holds only what the choice itself
    // sends.
    Recorder spy;
    spy.startWatching(calendar);
    pickDay(calendar, 14);
    EXPECT_EQ(mainWindow->dateField().text(), "02-14-15");
    EXPECT_EQ(mainWindow->yyyymmddField().text(), "20150214");
    // The order counts: the date texts and the selection are announced before the window reports
    // its end, while the calendar can still be asked for its values.
    EXPECT_EQ(spy.texts(), (std::vector<std::string> { "Calendar::CalDateString", "Calendar::CalDateSelected", "Calendar::CalyyyymmddString", "IWindow::windowDestroyed" }));
    EXPECT_TRUE(calendar.isClosed());
    EXPECT_EQ(mainWindow->calendarVariable().heldPart(), nullptr);

    // From here on only the recorder is used, since the calendar is deleted during this call.
    settle();
    EXPECT_EQ(spy.count(NotifierBase::deletingId), 1) << "the calendar is released once the event is over";
    EXPECT_EQ(Application::current().openFrameCount(), 1u);
}

TEST_F(EndToEnd, ADisabledDayCannotBePressed)
{
    const Calendar& calendar = selectDate(); // December 2026: cells 1, 2 and 34 to 37 are outside
    // The first of December 2026 is a Tuesday, so its days fill cells 3 to 33; these two cells lie
    // on either side of them.
    click(calendar.controls().buttonForCell(1));
    click(calendar.controls().buttonForCell(37));
    EXPECT_FALSE(calendar.isClosed());
    EXPECT_EQ(calendar.calSelect().calSelectedDay(), "");
    EXPECT_EQ(mainWindow->dateField().text(), "");
}

TEST_F(EndToEnd, ASecondSelectDateLeavesExactlyOneCalendarAndItFillsTheFields)
{
    const Calendar& first = selectDate();
    // Watches the first calendar so that its deletion can still be seen once the reference to it
    // is no longer usable.
    Recorder firstSpy;
    firstSpy.startWatching(const_cast<Calendar&>(first));
    const Calendar& second = selectDate();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.id(), 15006u);
    settle();
    EXPECT_EQ(firstSpy.count(NotifierBase::deletingId), 1) << "the released calendar is gone";
    EXPECT_EQ(Application::current().openFrameCount(), 2u) << "the main window and one calendar";

    pickDay(second, 24);
    EXPECT_EQ(mainWindow->dateField().text(), "12-24-26");
    EXPECT_EQ(mainWindow->yyyymmddField().text(), "20261224");
}

// A double-click reaches a widget as a click, then a double-click event and a release.
void doubleClick(const IWindow& control)
{
    QTest::mouseDClick(control.widget(), Qt::LeftButton);
    QTest::mouseRelease(control.widget(), Qt::LeftButton);
}

TEST_F(EndToEnd, BothClicksOfADoubleClickOnSelectDateLeaveOneCalendarAndChooseNothing)
{
    click(mainWindow->selectDateButton());
    doubleClick(mainWindow->selectDateButton()); // the second click counts: same window
    settle();
    // Looked up after settle(), because the second click may have replaced the calendar that the
    // first one opened.
    const Calendar* calendar = mainWindow->calendarVariable().heldPart();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(Application::current().openFrameCount(), 2u) << "the main window and one calendar";
    EXPECT_EQ(mainWindow->dateField().text(), "");

    // A single click right after it appeared counts at once.
    pickDay(*calendar, 9);
    EXPECT_EQ(mainWindow->yyyymmddField().text(), "20261209");
}

TEST_F(EndToEnd, SelectDateEscapeSelectDateWithinTheDoubleClickTimeOpensACalendar)
{
    // The calendar is closed by a key, not a click, so the main window is still the one that took
    // the last click. In the next test a click in the calendar closes it, and there the
    // double-click must be ignored.
    QTest::keyClick(selectDate().widget(), Qt::Key_Escape);
    settle();
    ASSERT_EQ(Application::current().openFrameCount(), 1u) << "Escape closed the calendar";
    doubleClick(mainWindow->selectDateButton()); // the same window took the first click
    settle();
    ASSERT_NE(mainWindow->calendarVariable().heldPart(), nullptr);
    EXPECT_TRUE(mainWindow->calendarVariable().heldPart()->isVisible());
}

TEST_F(EndToEnd, TheSecondClickOfADoubleClickThatChoseADayDoesNotReachTheMainWindow)
{
    // A day that lies over "Select Date": the first click chooses it and closes the calendar,
    // the second lands on the main window.
    Calendar& calendar = selectDate();
    pickDay(calendar, 9);
    // Releases the calendar first, so the second click has to be ignored even when the window that
    // took the first is gone.
    settle();
    doubleClick(mainWindow->selectDateButton());
    settle();
    EXPECT_EQ(mainWindow->calendarVariable().heldPart(), nullptr) << "no calendar opened";
    EXPECT_EQ(Application::current().openFrameCount(), 1u);
    EXPECT_EQ(mainWindow->yyyymmddField().text(), "20261209");
}

TEST_F(EndToEnd, TheSecondClickOfADoubleClickThatOpenedACalendarDoesNotPressItsDays)
{
    // On a real desktop the calendar opens over "Select Date", and the second click of the
    // double-click lands on one of its days.
    click(mainWindow->selectDateButton());
    const Calendar& calendar = *mainWindow->calendarVariable().heldPart();
    doubleClick(calendar.controls().buttonForCell(17));
    // Stops here if the day was pressed, since the steps below still need an open calendar.
    ASSERT_FALSE(calendar.isClosed());
    EXPECT_EQ(calendar.calSelect().calSelectedDay(), "");

    // A double-click that starts inside the calendar is two clicks there.
    click(calendar.controls().nextMonthButton());
    doubleClick(calendar.controls().nextMonthButton());
    // December to February is two steps, so both the click and the double-click event counted.
    EXPECT_EQ(calendar.controls().monthLabel().text(), "February");
}

TEST_F(EndToEnd, TheCalendarBelongsToTheMainWindowAndTheFieldsAreReadOnly)
{
    const Calendar& calendar = selectDate();
    EXPECT_EQ(calendar.widget()->windowHandle()->transientParent(), mainWindow->widget()->windowHandle());
    EXPECT_TRUE(calendar.widget()->isWindow()) << "still a window of its own on the desktop";
    // Fills both fields first; on empty ones the checks for unchanged and selectable text would
    // show nothing.
    pickDay(calendar, 5);
    for (const TextField* field : { &mainWindow->dateField(), &mainWindow->yyyymmddField() }) {
        auto* edit = static_cast<QLineEdit*>(field->widget());
        const std::string date = field->text();
        QTest::keyClicks(edit, "x");
        EXPECT_EQ(field->text(), date) << "typing changes nothing";
        edit->selectAll();
        EXPECT_EQ(edit->selectedText().toStdString(), date) << "but the date can be selected";
    }
}

TEST_F(EndToEnd, ClosingTheMainWindowClosesItsCalendars)
{
    const Calendar& calendar = selectDate();
    Recorder spy;
    spy.startWatching(const_cast<Calendar&>(calendar));
    mainWindow->close();
    // Checked without settle(): the calendar has to be closed by the time close() returns.
    EXPECT_EQ(spy.count(IWindow::windowDestroyedId), 1);
    EXPECT_EQ(Application::current().openFrameCount(), 0u);
}

TEST_F(EndToEnd, ManyOpenStepChooseCyclesLeaveNothingBehind)
{
    // Clears whatever start-up left waiting, so the two counts below are a steady base.
    settle();
    const auto widgetsBefore = QApplication::allWidgets().size();
    const std::size_t notifiersBefore = NotifierBase::liveCount();
    for (int cycle = 0; cycle < 200; ++cycle) {
        Calendar& calendar = selectDate();
        // Even cycles step back a year and odd ones step on a month, so the calendar is redrawn
        // before it goes.
        click(cycle % 2 ? calendar.controls().nextMonthButton() : calendar.controls().prevYearButton());
        if (cycle % 3 == 0)
            calendar.close(); // closed by the user instead
        else
            pickDay(calendar, 1 + cycle % 28);
        QApplication::processEvents(); // what the event loop does after each click
    }
    // Compared exactly: a single widget left behind per cycle would add 200.
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
    EXPECT_EQ(NotifierBase::liveCount(), notifiersBefore);
    EXPECT_EQ(Application::current().openFrameCount(), 1u);
    EXPECT_EQ(mainWindow->calendarVariable().heldPart(), nullptr);
}

} // namespace

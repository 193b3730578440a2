/*
 * Checks the date-picker window from construction to use: the placeholder texts and ids it starts
 * with, the links between its parts, its look once shown, and how the wheel and local midnight
 * change it. Data runs from the controller to the labels and day buttons, and presses run back
 * through the selector to the controller and the window. Tests of the bare layout or of the links
 * stop before initializePart, while the look and wheel tests need it to have run, so that a real
 * month fills the grid. The clock is pinned before a calendar is made wherever a date is expected,
 * because the title and the marked day come from it.
 */
#include "calendar/CalCtrl.h"
#include "calendar/CalReset.h"
#include "calendar/CalSelect.h"
#include "parts/Connection.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/FrameTitle.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "core/Clock.h"
#include "core/Contrast.h"
#include "support/CalendarDriver.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/LocalZone.h"
#include "support/MonthShape.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>

namespace {

// The cell each day button shows, in button order, as the window's layout table gives it.
constexpr int cellOfButton[Calendar::dayButtonCount + 1] = { 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 8, 15, 17,
    19, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 16, 36, 30, 31, 32, 33, 34, 35, 29, 37 };

// Builds the window but leaves it unwired and unshown, so a test can look at it before any link
// exists. Callers run makeConnections or initializePart themselves, and must pin the clock first
// if they expect a certain date.
std::unique_ptr<Calendar> makeCalendar()
{
    auto calendar = std::make_unique<Calendar>(15006, IWindow::desktopWindow(), nullptr, Calendar::defaultFramingSpec(),
        IFrameWindow::defaultStyle(), Calendar::defaultTitle());
    calendar->enableNotification();
    return calendar;
}

// Checks the layout table both ways while the placeholders still stand. Button 8 must carry the
// text "9" because it sits in cell 9, and asking for cell 9 must give back that same button
// object.
TEST(CalendarWindow, BeforeWiringShowsThePlaceholdersInReadingOrder)
{
    const FixedToday today(2026, 12, 16);
    const auto calendar = makeCalendar();
    EXPECT_EQ(calendar->id(), 15006u);
    for (int button = 1; button <= Calendar::dayButtonCount; ++button) {
        const PushButton& control = calendar->controls().dayButton(button);
        EXPECT_EQ(control.id(), 15006u + static_cast<unsigned long>(button));
        EXPECT_EQ(control.text(), std::to_string(cellOfButton[button])) << button;
        EXPECT_EQ(&calendar->controls().buttonForCell(cellOfButton[button]), &control);
    }
    // Columns are 42 wide, so the second column starts at x = 42. Button 14 comes first in row 2
    // although its number is the highest there, which is why the window must be addressed by cell
    // and not by button number.
    EXPECT_EQ(calendar->controls().dayButton(1).minimumSize(), (ISize { 42, 30 }));
    EXPECT_EQ(calendar->controls().dayButton(8).rect(), IRectangle(42, 170, 42, 30)) << "row 2, column 2";
    EXPECT_EQ(calendar->controls().dayButton(14).rect(), IRectangle(0, 170, 42, 30)) << "row 2, column 1";
    EXPECT_EQ(calendar->controls().monthLabel().text(), "Month Name");
    EXPECT_EQ(calendar->controls().yearLabel().text(), "9999");
    EXPECT_EQ(calendar->controls().weekdayLabel(1).text(), "S");
    EXPECT_EQ(calendar->controls().weekdayLabel(4).text(), "W");
    EXPECT_EQ(calendar->controls().nextYearButton().id(), 15056u);
    EXPECT_EQ(calendar->title(), "Current Date");
    EXPECT_EQ(Calendar::defaultFramingSpec(), IRectangle(45, 768 - 423, 303, 320));
}

// The second window asks for 20000 and still gets 15006. Control ids count up from the window's
// id, so its first day button is 15006 + 1 and its next-year arrow 15006 + 50, the same as in the
// first calendar.
TEST(CalendarWindow, ALaterCalendarTakesTheFirstOnesIdsWhateverItAsksFor)
{
    const auto first = makeCalendar();
    const auto second = std::make_unique<Calendar>(20000, IWindow::desktopWindow(), nullptr,
        Calendar::defaultFramingSpec(), IFrameWindow::defaultStyle(), Calendar::defaultTitle());
    EXPECT_EQ(Calendar::partWindowId, 15006u);
    EXPECT_EQ(second->id(), 15006u);
    EXPECT_EQ(second->controls().dayButton(1).id(), 15007u);
    EXPECT_EQ(second->controls().nextYearButton().id(), 15056u);
}

TEST(CalendarWindow, EveryControlLiesInsideTheClientArea)
{
    const auto calendar = makeCalendar();
    calendar->show();
    const QRect client = calendar->clientCanvas().widget()->rect();
    // The child list may hold objects that are not widgets and so have no geometry; the cast
    // passes over them.
    for (const QObject* child : calendar->clientCanvas().widget()->children()) {
        if (const auto* control = qobject_cast<const QWidget*>(child)) {
            EXPECT_TRUE(client.contains(control->geometry())) << control->metaObject()->className();
        }
    }
}

// Calls makeConnections alone, so the links exist but nothing has announced that the window is
// ready. The placeholders are then replaced by the controller's still empty strings, while the
// title already has today's date.
TEST(CalendarWindow, AfterWiringTheTextsAreEmptyUntilReady)
{
    const FixedToday today(2026, 12, 16);
    const auto calendar = makeCalendar();
    Recorder spy;
    spy.startWatching(*calendar);
    calendar->makeConnections();
    EXPECT_EQ(calendar->controls().monthLabel().text(), "");
    EXPECT_EQ(calendar->controls().yearLabel().text(), "");
    EXPECT_EQ(calendar->controls().dayButton(37).text(), "");
    EXPECT_EQ(calendar->title(), "Current Date - 12-16-26");
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_TRUE(spy.entries.empty());
}

// Link n's source, trigger and target, written out from the wiring table.
struct ExpectedLink {
    // A null source means that the link's source is not compared; its trigger and target still
    // are.
    const void* source;
    NotificationId trigger;
    const void* target;
};

// Rebuilds the wiring table by hand and compares it link by link. Order is part of the check,
// since links on one notifier depend on it. The total is 5 opening links, 15 disables, 37 texts,
// 15 resets, 37 presses, 3 for selection and title, and 8 for the arrows: 120.
TEST(CalendarWindow, WiresItsHundredAndTwentyLinksInTheirFixedOrder)
{
    const auto c = makeCalendar();
    const Calendar& cal = *c;
    // The cast matters because the address is kept as a void pointer: a base subobject may lie at
    // another address than the whole object, and the comparison below is by plain address.
    const void* self = static_cast<const IWindow*>(&cal);
    // The two equal controller-to-window entries are two separate links, so neither can be dropped
    // as a duplicate.
    std::vector<ExpectedLink> expected {
        { self, Calendar::readyId, &cal.calCtrl() },
        { &cal.calCtrl(), CalCtrl::calReadyId, self },
        { &cal.calCtrl(), CalCtrl::calReadyId, self },
        { &cal.calCtrl(), CalCtrl::monthNameId, &cal.controls().monthLabel() },
        { &cal.calCtrl(), CalCtrl::yearStringId, &cal.controls().yearLabel() },
    };
    // Only these cells can be blank. A month starts in cell 1 to 7, so the earliest 28-day month
    // ends in cell 28 and the latest 31-day one in cell 7 + 31 - 1 = 37. Cells 7 to 28 hold a day
    // in any month and need no disable or reset link.
    const int edges[] = { 1, 2, 3, 4, 5, 6, 29, 30, 31, 32, 33, 34, 35, 36, 37 };
    // The button of each cell, from the cell table (cell 8 is dayButton14, and so on).
    const int buttonOfCell[] = { 0, 1, 2, 3, 4, 5, 6, 7, 14, 8, 9, 10, 11, 12, 13, 15, 28, 16, 18, 17, 19, 20, 21, 22,
        23, 24, 25, 26, 27, 36, 30, 31, 32, 33, 34, 35, 29, 37 };
    auto button = [&](int cell) -> const void* { return &cal.controls().dayButton(buttonOfCell[cell]); };
    for (int cell : edges)
        expected.push_back({ &cal.calCtrl(), CalCtrl::calDisAId(cell), button(cell) });
    for (int cell = 1; cell <= 37; ++cell)
        expected.push_back({ &cal.calCtrl(), CalCtrl::bttnTxtId(cell), button(cell) });
    for (int cell : edges)
        expected.push_back({ &cal.calReset(), CalReset::resetBttnsId, button(cell) });
    // The press links run from cell 37 down to cell 1, unlike the text links above, which count
    // up.
    for (int cell = 37; cell >= 1; --cell)
        expected.push_back({ button(cell), PushButton::buttonPressedId, &cal.calSelect() });
    expected.push_back({ &cal.calSelect(), CalSelect::calSelectedDayId, &cal.calCtrl() });
    expected.push_back({ &cal.calSelect(), CalSelect::calSelectedDayId, self });
    expected.push_back({ nullptr, {}, &cal.frameTitle() });
    const PictureButton* prevMonth = &cal.controls().prevMonthButton();
    const PictureButton* nextMonth = &cal.controls().nextMonthButton();
    const PictureButton* prevYear = &cal.controls().prevYearButton();
    const PictureButton* nextYear = &cal.controls().nextYearButton();
    // The month arrows each have their reset and step side by side, while the year arrows have
    // both resets first and then both steps. For any one arrow the reset still comes before the
    // step.
    for (const auto& [from, to] : std::initializer_list<std::pair<const void*, const void*>> { { prevMonth, &cal.calReset() },
             { prevMonth, &cal.calCtrl() }, { nextMonth, &cal.calReset() }, { nextMonth, &cal.calCtrl() },
             { prevYear, &cal.calReset() }, { nextYear, &cal.calReset() }, { prevYear, &cal.calCtrl() },
             { nextYear, &cal.calCtrl() } })
        expected.push_back({ from, PushButton::buttonPressedId, to });

    // These have to stop the test on failure, because the loop below indexes both lists with the
    // same n.
    ASSERT_EQ(cal.links().size(), 120u);
    ASSERT_EQ(expected.size(), 120u);
    for (std::size_t n = 0; n < expected.size(); ++n) {
        const Connection& link = *cal.links()[n];
        SCOPED_TRACE("link " + std::to_string(n + 1));
        if (expected[n].source) {
            EXPECT_EQ(link.source(), expected[n].source);
        }
        EXPECT_EQ(link.trigger(), expected[n].trigger);
        EXPECT_EQ(link.target(), expected[n].target);
    }
    // The order matters where links share a notifier: re-enable before stepping.
    EXPECT_EQ(cal.links()[112]->target(), &cal.calReset());
    // Index 112 follows the 109 cell and opening links and the 3 for selection and title, so these
    // two are the previous-month arrow's reset and step.
    EXPECT_EQ(cal.links()[113]->target(), &cal.calCtrl());
}

// Two live calendars share the same ids, so this shows that the window goes by the notifying
// object. A day selected in the second reaches nobody watching the first, and month names or
// button texts in the first are not passed on either.
TEST(CalendarWindow, RepublishesOnlyItsOwnControllersDateNotifications)
{
    const FixedToday today(2001, 3, 5);
    const auto first = makeCalendar();
    const auto second = makeCalendar();
    first->initializePart();
    second->initializePart();
    Recorder spy;
    spy.startWatching(*first);

    second->calCtrl().setSelectedDay("7");
    first->calCtrl().setMonthName("March");
    first->calCtrl().setBttnTxt(9, "x");
    EXPECT_TRUE(spy.entries.empty());

    first->calCtrl().setSelectedDay("7");
    EXPECT_EQ(spy.texts(), (std::vector<std::string> { "Calendar::CalDateString", "Calendar::CalDateSelected", "Calendar::CalyyyymmddString" }));
    // The cast gives the address of the notifier base, which is what the recorder keeps, rather
    // than that of the whole calendar.
    EXPECT_EQ(spy.entries[0].notifier, static_cast<NotifierBase*>(first.get()));
    EXPECT_EQ(spy.count(Calendar::readyId), 0) << "registered after initializePart";
}

// Follows the links against their usual direction: a text set on a button or on the year label
// must turn up in the controller. The links have to be in place first, hence initializePart before
// the changes.
TEST(CalendarWindow, TextsChangedOnTheControlsGoBackToTheController)
{
    const FixedToday today(2001, 3, 5);
    const auto calendar = makeCalendar();
    calendar->initializePart();
    calendar->controls().buttonForCell(9).setText("nine");
    calendar->controls().yearLabel().setText("1999");
    EXPECT_EQ(calendar->calCtrl().bttnTxt(9), "nine");
    EXPECT_EQ(calendar->calCtrl().yearString(), "1999");

    // The title's link only copies today's date in; a view text set elsewhere stays put and
    // is not copied again on the next notification from the title.
    EXPECT_EQ(calendar->frameTitle().viewText(), "03-05-01");
    calendar->frameTitle().setViewText("elsewhere");
    calendar->frameTitle().signal(FrameTitle::viewTextChangedId);
    EXPECT_EQ(calendar->frameTitle().viewText(), "elsewhere");
    EXPECT_EQ(calendar->title(), "Current Date - elsewhere");
}

} // namespace

namespace {

// Takes only the red, green and blue of each colour, so alpha has no part in the ratio.
double contrast(QColor a, QColor b)
{
    return Contrast::ratio({ a.red(), a.green(), a.blue() }, { b.red(), b.green(), b.blue() });
}

// A fully started calendar on a fixed day. The member order counts: the clock is pinned before the
// calendar is built, and on the way out the calendar is closed and destroyed while the date is
// still pinned.
struct ShownCalendar {
    FixedToday today { 2026, 12, 16 }; // cells 3 to 33; the 16th in cell 18
    std::unique_ptr<Calendar> calendar = makeCalendar();
    ShownCalendar() { calendar->initializePart(); }
    ~ShownCalendar() { calendar->close(); }

    // Lists the marked cells in ascending order, so that a test comparing with one cell also
    // proves that no other is marked.
    std::vector<int> markedCells() const
    {
        std::vector<int> cells;
        for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
            if (calendar->controls().buttonForCell(cell).isMarked())
                cells.push_back(cell);
        }
        return cells;
    }
};

// Walks December 2026, January 2027, January 2026, January 2027 and back to December. The mark
// must vanish in the other months even though cell 18 holds a day there too, and return with the
// right month.
TEST(CalendarLook, TodayIsMarkedOnlyWhileItsMonthShows)
{
    ShownCalendar shown;
    Calendar& calendar = *shown.calendar;
    EXPECT_EQ(shown.markedCells(), std::vector<int> { 18 });
    EXPECT_TRUE(calendar.controls().buttonForCell(18).widget()->font().bold()) << "not by colour alone";
    click(calendar.controls().nextMonthButton());
    EXPECT_EQ(shown.markedCells(), std::vector<int> {});
    click(calendar.controls().prevYearButton());
    EXPECT_EQ(shown.markedCells(), std::vector<int> {}) << "January 2026";
    click(calendar.controls().nextYearButton());
    click(calendar.controls().prevMonthButton());
    EXPECT_EQ(shown.markedCells(), std::vector<int> { 18 });
    EXPECT_FALSE(calendar.controls().buttonForCell(17).widget()->font().bold());
}

TEST(CalendarLook, BlankCellsLieFlatAndTakeNoFocusWhileDaysAreButtons)
{
    ShownCalendar shown;
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        // Flatness belongs to QPushButton and not to QWidget, so the cast relies on the day button
        // being built on one.
        const auto* button = static_cast<const QPushButton*>(shown.calendar->controls().buttonForCell(cell).widget());
        const bool day = cell >= 3 && cell <= 33;
        EXPECT_EQ(button->isFlat(), !day) << cell;
        EXPECT_EQ(button->focusPolicy() == Qt::NoFocus, !day) << cell;
    }
}

// A focused day is disabled only once the focus leaves it; until then a key or a click still
// reaches it, and must press nothing.
TEST(CalendarLook, ADayDisabledWhileItHasTheFocusPressesNothing)
{
    ShownCalendar shown;
    Calendar& calendar = *shown.calendar;
    // The focus checked next depends on the window having the keyboard, so this comes before it
    // and ends the test if it fails.
    ASSERT_TRUE(CalendarDriver(calendar).waitForKeyboard());
    PushButton& today = calendar.controls().buttonForCell(18);
    ASSERT_TRUE(today.hasFocus());
    today.disable();
    EXPECT_FALSE(today.isEnabled());
    Recorder presses;
    presses.startWatching(today);
    QTest::keyClick(today.widget(), Qt::Key_Space);
    QTest::keyClick(today.widget(), Qt::Key_Return);
    click(today);
    // Space, Return and a click are checked together: no press notification, no closed window and
    // no chosen date.
    EXPECT_EQ(presses.count(PushButton::buttonPressedId), 0);
    EXPECT_FALSE(calendar.isClosed());
    EXPECT_EQ(calendar.chosenDate(), std::nullopt);
}

TEST(CalendarLook, TheMonthNameIsCentredOverTheGrid)
{
    ShownCalendar shown;
    const StaticText& month = shown.calendar->controls().monthLabel();
    const auto* label = static_cast<const QLabel*>(month.widget());
    EXPECT_EQ(month.text(), "December");
    click(shown.calendar->controls().prevMonthButton());
    click(shown.calendar->controls().prevMonthButton());
    // The controller's name comes with a leading blank. The wrapper must hand that back unchanged,
    // while the Qt label draws the bare name, since the blank would push centred text to the
    // right.
    EXPECT_EQ(month.text(), " October") << "the padded text stays the label's text";
    EXPECT_EQ(label->text(), "October");
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    // Seven columns of 42 put the middle of the grid at 147. The check below allows one pixel,
    // because a label's centre can fall on a half pixel.
    const double gridCentre = 7 * 42 / 2.0;
    EXPECT_LE(std::abs(label->x() + label->width() / 2.0 - gridCentre), 1.0);
}

// Samples pixels from rendered images: the ring near the left edge at half height, the button's
// face near its top right corner, and the canvas at its bottom right corner. The ring must reach a
// 3:1 ratio against both neighbours.
TEST(CalendarLook, TheFocusRingStandsOutOnTheCanvasAndOnTheButton)
{
    ShownCalendar shown;
    Calendar& calendar = *shown.calendar;
    calendar.show();
    calendar.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(calendar.widget()));
    QWidget* day = calendar.controls().buttonForCell(18).widget();
    day->setFocus();
    ASSERT_TRUE(day->hasFocus());
    const QImage focused = day->grab().toImage();
    const QImage canvas = calendar.clientCanvas().widget()->grab().toImage();
    const QColor ring = focused.pixelColor(2, focused.height() / 2);
    const QColor face = focused.pixelColor(focused.width() - 8, 8);
    const QColor navy = canvas.pixelColor(canvas.width() - 2, canvas.height() - 2);
    EXPECT_EQ(navy, QColor(0, 0, 128));
    EXPECT_GE(contrast(ring, navy), 3.0) << ring.name().toStdString();
    EXPECT_GE(contrast(ring, face), 3.0) << ring.name().toStdString() << " on " << face.name().toStdString();

    // Takes the same pixel again without focus, which proves that the colour measured above was
    // the ring and not a permanent border.
    day->clearFocus();
    EXPECT_NE(day->grab().toImage().pixelColor(2, focused.height() / 2), ring) << "no ring without focus";
}

TEST(CalendarLook, TheFrameKeepsItsDesignedSize)
{
    ShownCalendar shown;
    const QWidget* frame = shown.calendar->widget();
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    // The Qt size leaves out the window frame, so it is smaller than the 303 by 320 of the framing
    // spec: 295 by 290.
    EXPECT_EQ(frame->size(), QSize(303 - 8, 320 - 30));
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint) << "no maximise button is asked for";

    // Qt's own title bar on Wayland offers one anyway: pressing it, or a full-screen key, gets
    // nowhere.
    QWidget* window = shown.calendar->widget();
    for (const Qt::WindowState state : { Qt::WindowMaximized, Qt::WindowFullScreen }) {
        window->setWindowState(state);
        EXPECT_EQ(window->windowState(), Qt::WindowNoState) << state;
        EXPECT_EQ(window->size(), QSize(303 - 8, 320 - 30)) << state;
    }
}

} // namespace

namespace {

// Compares the wheel with the arrows by resulting date and by the number of notifications. A notch
// is 120 units, down goes forward, and a step lands on the 1st of the month.
TEST(CalendarWheel, ANotchStepsAMonthOrWithShiftAYearAsTheArrowsDo)
{
    ShownCalendar shown;
    Calendar& calendar = *shown.calendar;
    Recorder byWheel, byClick;
    byWheel.startWatching(calendar.calCtrl());
    turnWheel(calendar, -120); // down
    EXPECT_EQ(calendar.calCtrl().date(), DateValue(1, 1, 2027));
    // Each recorder watches exactly one step, so the two counts can be compared; without this the
    // click would be added to the wheel's list.
    byWheel.stopWatching(calendar.calCtrl());
    byClick.startWatching(calendar.calCtrl());
    click(calendar.controls().prevMonthButton());
    byClick.stopWatching(calendar.calCtrl());
    // The click has already gone back from January to December, so this notch up lands on 1
    // November.
    turnWheel(calendar, 120); // up: back to December 2026
    EXPECT_EQ(calendar.calCtrl().date(), DateValue(11, 1, 2026));
    EXPECT_EQ(byWheel.texts().size(), byClick.texts().size()) << "a notch notifies as a click does";

    turnWheel(calendar, -120, Qt::ShiftModifier);
    EXPECT_EQ(calendar.calCtrl().date(), DateValue(11, 1, 2027)) << "Shift: a year";
    // Small deltas add up across events: 3 x 30 = 90 moves nothing, and the fourth makes 120 and
    // steps back one month.
    for (int i = 0; i < 3; ++i)
        turnWheel(calendar, 30); // a touchpad's small deltas
    EXPECT_EQ(calendar.calCtrl().date(), DateValue(11, 1, 2027)) << "90 units are less than a notch";
    turnWheel(calendar, 30);
    EXPECT_EQ(calendar.calCtrl().date(), DateValue(10, 1, 2027)) << "the fourth makes one";
}

// Opens in December 9999 and turns two notches in one event, then a shifted one. Either would lead
// into the year 10000, so the month shown must stay. It pins its own day because ShownCalendar is
// tied to 2026.
TEST(CalendarWheel, NothingHappensPastTheLastSupportedMonth)
{
    const FixedToday today(9999, 12, 20);
    std::unique_ptr<Calendar> calendar = makeCalendar();
    calendar->initializePart();
    turnWheel(*calendar, -240);
    turnWheel(*calendar, -120, Qt::ShiftModifier);
    EXPECT_EQ(calendar->calCtrl().date(), DateValue(12, 1, 9999));
    EXPECT_EQ(calendar->controls().monthLabel().text(), "December");
    calendar->close();
}

// Opens a calendar one second before a day ends, moves the clock into the next day and waits for
// the mark to follow. The zones cover days of 23, 23.5, 24, 24.5 and 25 hours, a day that begins
// at 01:00 and a date that is skipped, so adding 24 hours to a day's start would not pass them
// all.
TEST(CalendarToday, TheMarkMovesAtLocalMidnightWhileTheTitleKeepsTheOpeningDay)
{
    // The last second of a day, as a Unix time from `date -u -d`; the zones' changes are
    // those `zdump -v ZONE` lists (tzdata 2025b).
    const struct {
        const char* zone;
        std::time_t lastSecond;
        // The next day is written out and not derived, because it is not always one later: in
        // Pacific/Apia the 29th is followed by the 31st.
        DateValue day, next;
        const char* title; // the opening day's
        const char* spoken; // the next day's button, marked
        const char* why;
    } cases[] = {
        { "UTC", 1797465599, DateValue(12, 16, 2026), DateValue(12, 17, 2026), "Current Date - 12-16-26",
            "Thursday 17 December 2026, today", "23:59:59" },
        { "Europe/Berlin", 1774821599, DateValue(3, 29, 2026), DateValue(3, 30, 2026), "Current Date - 03-29-26",
            "Monday 30 March 2026, today", "23:59:59 CEST, 23 hours after the day began" },
        { "Europe/Berlin", 1792969199, DateValue(10, 25, 2026), DateValue(10, 26, 2026), "Current Date - 10-25-26",
            "Monday 26 October 2026, today", "23:59:59 CET, 25 hours after the day began" },
        { "America/Sao_Paulo", 1541300399, DateValue(11, 3, 2018), DateValue(11, 4, 2018), "Current Date - 11-03-18",
            "Sunday 4 November 2018, today", "23:59:59 -03; the clocks jump to 01:00 -02" },
        { "Pacific/Apia", 1325239199, DateValue(12, 29, 2011), DateValue(12, 31, 2011), "Current Date - 12-29-11",
            "Saturday 31 December 2011, today", "23:59:59 -10; the clocks jump to the 31st at 00:00 +14" },
        { "Australia/Lord_Howe", 1775395799, DateValue(4, 5, 2026), DateValue(4, 6, 2026), "Current Date - 04-05-26",
            "Monday 6 April 2026, today", "23:59:59 +1030, 24 and a half hours after the day began" },
        { "Australia/Lord_Howe", 1791118799, DateValue(10, 4, 2026), DateValue(10, 5, 2026), "Current Date - 10-04-26",
            "Monday 5 October 2026, today", "23:59:59 +11, 23 and a half hours after the day began" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + ", " + c.day.asString() + " " + c.why);
        // The zone must be in force before the clock is set and the calendar made, since the same
        // instant is a different local date elsewhere.
        const LocalZone zone(c.zone);
        ASSERT_TRUE(zone.installed()) << "the zone's rules are missing: install tzdata";
        const MonthShape shape = MonthShape::of(c.day.year(), c.day.month()); // both days lie in it
        // The 1st sits in firstCell itself, hence the - 1: with December 2026 starting in cell 3,
        // the 16th is in 3 + 16 - 1 = 18 and the 17th in 19.
        const int dayCell = shape.firstCell + c.day.day() - 1;
        const int nextCell = shape.firstCell + c.next.day() - 1;
        Clock::setFixedTime(c.lastSecond);
        std::unique_ptr<Calendar> calendar = makeCalendar();
        calendar->initializePart();
        EXPECT_TRUE(calendar->controls().buttonForCell(dayCell).isMarked());

        Clock::setFixedTime(c.lastSecond + 2); // the next day's second second
        // The wait keeps Qt's event loop running for up to five seconds, so the calendar can
        // notice the new day by itself; nothing here tells it to refresh.
        EXPECT_TRUE(QTest::qWaitFor([&] { return calendar->controls().buttonForCell(nextCell).isMarked(); }, 5000))
            << "the mark moves to " << c.next.asString() << " within a second or two of the day's end";
        EXPECT_FALSE(calendar->controls().buttonForCell(dayCell).isMarked());
        EXPECT_EQ(calendar->controls().buttonForCell(nextCell).accessibleName(), c.spoken);
        EXPECT_EQ(calendar->title(), c.title) << "the title keeps the day it opened on";
        // Lifts the fixed time so that later tests do not inherit this instant.
        Clock::setFixedTime(std::nullopt);
        calendar->close();
    }
}

} // namespace

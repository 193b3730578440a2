#include "calendar/CalCtrl.h"
#include "calendar/CalReset.h"
#include "core/DateFormats.h"
#include "picker/Calendar.h"
#include "picker/CalendarGeometry.h"
#include "picker/DateEntry.h"
#include "picker/MonthChooser.h"
#include "picker/YearChooser.h"
#include "platform/Application.h"
#include "platform/ChoiceList.h"
#include "platform/ControlGroup.h"
#include "platform/NumberField.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/ScrollPane.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "support/FactoryCalendar.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/Recorder.h"
#include "support/ShowsMonth.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Today in these tests, where --pick opens: 17 December 2026.
const DateValue today(12, 17, 2026);

TEST(TypedDate, DigitsOpenTheEntryAndTwoEntersChooseTheDateTyped)
{
    const FixedToday fixedToday(2026, 12, 17);
    FactoryCalendar open(today);
    open.type("1");
    ASSERT_TRUE(open.calendar().typedDate().isOpen());
    EXPECT_TRUE(open.calendar().typedDate().field()->hasFocus());
    EXPECT_EQ(open.calendar().typedDate().field()->text(), "1") << "the entry holds the digit that opened it";
    EXPECT_FALSE(open.calendar().controls().monthLabel().isVisible()) << "the entry takes the month name's place";
    EXPECT_TRUE(open.calendar().typedDate().message()->isVisible());
    open.type("985-03-14");
    open.press(Qt::Key_Return);
    EXPECT_FALSE(open.calendar().typedDate().isOpen());
    EXPECT_EQ(open.focusedDay(), "14 March 1985");
    EXPECT_TRUE(showsMonth(open.calendar(), DateValue(3, 14, 1985)));
    EXPECT_TRUE(open.calendar().controls().monthLabel().isVisible());
    open.press(Qt::Key_Return);
    EXPECT_FALSE(open.isOpen());
    EXPECT_EQ(open.chosen(), DateValue(3, 14, 1985));
}

TEST(TypedDate, AWrongDateKeepsTheEntryAndSaysWhyToTheEyeAndTheScreenReader)
{
    const FixedToday fixedToday(2026, 12, 17);
    struct Case {
        const char* typed;
        const char* named; // what the message must hold
    };
    const Case cases[] = {
        { "2026-02-30", "2026-02-30" },
        { "12345", "1985-03-14" }, // no date: the message shows the forms
        { "2026-11-01", "11-10-2026" }, // before --min: the message names the first day
        { "14.3.85", "14.3.85" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FactoryCalendar open(DateValue(12, 17, 2026), DateRange { DateValue(11, 10, 2026), DateValue(3, 15, 2027) });
        open.type(c.typed);
        open.press(Qt::Key_Return);
        EXPECT_TRUE(open.calendar().typedDate().isOpen());
        EXPECT_TRUE(open.calendar().typedDate().field()->hasFocus());
        EXPECT_TRUE(showsMonth(open.calendar(), DateValue(12, 1, 2026)));
        const std::string message = open.calendar().typedDate().message()->text();
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_TRUE(open.calendar().typedDate().message()->isVisible());
        EXPECT_EQ(open.calendar().typedDate().message()->heightNeeded() <= CalendarLayout::entryMessage.height(), true)
            << "the message fits its two lines: " << message;
        EXPECT_EQ(open.calendar().typedDate().field()->accessibleDescription(), message);
        EXPECT_EQ(open.calendar().lastAnnouncement(), message);
        // Escape closes the entry, and only the entry.
        open.press(Qt::Key_Escape);
        EXPECT_FALSE(open.calendar().typedDate().isOpen());
        EXPECT_FALSE(open.calendar().isClosed());
        EXPECT_EQ(open.focusedDay(), "17 December 2026");
    }
}

TEST(TypedDate, AClickElsewhereClosesTheEntryAndLeavesTheFocusWithTheClick)
{
    const FixedToday fixedToday(2026, 12, 17);
    FactoryCalendar open(today);
    open.type("19");
    ASSERT_TRUE(open.calendar().typedDate().isOpen());
    QTest::mouseClick(open.calendar().controls().buttonForCell(10).widget(), Qt::LeftButton);
    EXPECT_FALSE(open.calendar().typedDate().isOpen());
    EXPECT_TRUE(open.calendar().isClosed()) << "the click chose its day";
    EXPECT_EQ(open.calendar().calyyyymmddString(), "20261208");
}

// What a line edit holds as it takes the focus, and whether it has the focus at each later
// change of its text; the entry is made when first opened, so it is found as it takes the focus.
struct EntryWatch : QObject {
    std::vector<std::string> textsAtFocus;
    std::vector<bool> focusAtChanges;

    // A filter on the application object sees events on their way to other objects, so it also
    // catches an entry that does not exist yet when the watch starts.
    EntryWatch() { QApplication::instance()->installEventFilter(this); }
    ~EntryWatch() override { QApplication::instance()->removeEventFilter(this); }
    EntryWatch(const EntryWatch&) = delete;
    EntryWatch& operator=(const EntryWatch&) = delete;

    // Returns false on each path, so the events go on to their receivers and watching changes
    // nothing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* entry = qobject_cast<QLineEdit*>(watched);
        if (!entry)
            return false;
        // The filter runs before the entry handles the event, so the text noted is what the entry
        // held as the focus came in.
        if (event->type() == QEvent::FocusIn) {
            textsAtFocus.push_back(entry->text().toStdString());
            // One connection per entry: a second FocusIn on the same one would otherwise record
            // each change twice. The connection starts at the focus, so a text cleared before that
            // does not count as a change.
            if (std::find(m_watched.begin(), m_watched.end(), entry) == m_watched.end()) {
                m_watched.push_back(entry);
                QObject::connect(entry, &QLineEdit::textChanged, this,
                    [this, entry] { focusAtChanges.push_back(entry->hasFocus()); });
            }
        }
        return false;
    }

private:
    std::vector<QLineEdit*> m_watched;
};

TEST(TypedDate, TheEntryTakesTheFocusEmptyAndOnlyThenTheDigit)
{
    const FixedToday fixedToday(2026, 12, 17);
    // A screen reader that hears of the typing before the focus follows the caret in silence,
    // and never says that an entry opened; one that hears of the focus first reads what the
    // entry holds then. The second time, the entry held the date typed before.
    FactoryCalendar open(today);
    for (const char* digit : { "1", "2" }) {
        SCOPED_TRACE(digit);
        EntryWatch watch;
        open.type(digit);
        EXPECT_EQ(watch.textsAtFocus, std::vector<std::string> { "" });
        EXPECT_EQ(watch.focusAtChanges, std::vector<bool> { true });
        EXPECT_EQ(open.calendar().typedDate().field()->text(), digit);
        open.type("985-03-14");
        open.press(Qt::Key_Return);
        ASSERT_FALSE(open.calendar().typedDate().isOpen());
    }
}

TEST(DirectJump, AJumpToTheNextMonthRunsTheArrowsNotificationsAndAThousandYearsAreOneLayout)
{
    const FixedToday fixedToday(2026, 12, 17);
    // A reset, then the controller's layout: what the arrow's own press runs.
    std::vector<std::string> byArrow, byList;
    for (const bool useList : { false, true }) {
        FactoryCalendar open(today);
        std::vector<std::string>& log = useList ? byList : byArrow;
        Recorder controller("calCtrl", &log);
        Recorder reset("calReset", &log);
        controller.startWatching(open.calendar().calCtrl());
        reset.startWatching(open.calendar().calReset());
        if (useList) {
            click(open.calendar().controls().monthLabel());
            ASSERT_TRUE(open.calendar().monthChooser().list() && open.calendar().monthChooser().list()->isOpen());
            open.press(Qt::Key_Up);
            open.press(Qt::Key_Return);
            settle();
        } else {
            click(open.calendar().controls().prevMonthButton());
        }
        EXPECT_EQ(open.focusedDay(), "17 November 2026");
    }
    ASSERT_FALSE(byArrow.empty());
    EXPECT_EQ(byList.front(), "calReset:CalReset::resetBttns");
    EXPECT_EQ(byList, byArrow);

    FactoryCalendar open(DateValue(12, 17, 9026));
    Recorder controller, reset;
    controller.startWatching(open.calendar().calCtrl());
    reset.startWatching(open.calendar().calReset());
    open.type("8026-12-17");
    open.press(Qt::Key_Return);
    EXPECT_EQ(reset.count(CalReset::resetBttnsId), 1);
    EXPECT_EQ(controller.count(CalCtrl::monthNameId), 1);
    EXPECT_EQ(controller.count(CalCtrl::yearStringId), 1);
    EXPECT_EQ(open.focusedDay(), "17 December 8026");
    EXPECT_TRUE(showsMonth(open.calendar(), DateValue(12, 1, 8026)));
}

TEST(MonthList, TheMonthNameOpensTheTwelveMonthsAndOnlyThoseInRangeCanBeTaken)
{
    const FixedToday fixedToday(2026, 12, 17);
    FactoryCalendar open(DateValue(12, 17, 2026), DateRange { DateValue(11, 10, 2026), DateValue(3, 15, 2027) });
    click(open.calendar().controls().monthLabel());
    ASSERT_TRUE(open.calendar().monthChooser().list() && open.calendar().monthChooser().list()->isOpen());
    const QMenu& list = *static_cast<QMenu*>(open.calendar().monthChooser().list()->widget());
    const QList<QAction*> months = list.actions();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months[2]->text(), "March");
    EXPECT_EQ(list.activeAction(), months[11]) << "December, the month shown, is highlighted";
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(months[month - 1]->isEnabled(), month >= 11) << month;
    open.press(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(open.calendar().monthChooser().list()->isOpen());
    EXPECT_FALSE(open.calendar().isClosed()) << "Escape closed the list, not the calendar";
    EXPECT_EQ(open.focusedDay(), "17 December 2026");

    // By keyboard: Alt+M; a day outside the range gives way to the range's nearest.
    open.press(Qt::Key_Home); // 1 December
    open.press(Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(open.calendar().monthChooser().list() && open.calendar().monthChooser().list()->isOpen());
    open.press(Qt::Key_Up);
    open.press(Qt::Key_Return);
    settle();
    EXPECT_EQ(open.focusedDay(), "10 November 2026");
    EXPECT_EQ(open.calendar().controls().monthLabel().text().find("November") != std::string::npos, true);
}

TEST(YearField, TheYearIsTypedOrSteppedAndEscapeUndoesIt)
{
    const FixedToday fixedToday(2026, 12, 17);
    FactoryCalendar open(DateValue(3, 31, 2024));
    click(open.calendar().controls().yearLabel());
    ASSERT_TRUE(open.calendar().yearChooser().isOpen());
    EXPECT_TRUE(open.calendar().yearChooser().field()->hasFocus());
    EXPECT_EQ(open.calendar().yearChooser().field()->value(), 2024);
    // Up and Down show each year as they step.
    open.press(Qt::Key_Down);
    EXPECT_TRUE(showsMonth(open.calendar(), DateValue(3, 1, 2023)));
    // A typed year shows its month once it is whole, not before.
    open.type("198");
    EXPECT_TRUE(showsMonth(open.calendar(), DateValue(3, 1, 2023)));
    open.type("5");
    EXPECT_TRUE(showsMonth(open.calendar(), DateValue(3, 1, 1985)));
    open.press(Qt::Key_Return);
    EXPECT_FALSE(open.calendar().yearChooser().isOpen());
    EXPECT_TRUE(open.calendar().controls().yearLabel().isVisible());
    EXPECT_EQ(open.focusedDay(), "31 March 1985");

    open.press(Qt::Key_Y, Qt::AltModifier);
    ASSERT_TRUE(open.calendar().yearChooser().isOpen());
    open.press(Qt::Key_Up);
    open.press(Qt::Key_Up);
    EXPECT_TRUE(showsMonth(open.calendar(), DateValue(3, 1, 1987)));
    open.press(Qt::Key_Escape);
    EXPECT_FALSE(open.calendar().yearChooser().isOpen());
    EXPECT_FALSE(open.calendar().isClosed());
    EXPECT_EQ(open.focusedDay(), "31 March 1985");

    // A year typed and then undone stays undone.
    open.press(Qt::Key_Y, Qt::AltModifier);
    open.type("1990");
    open.press(Qt::Key_Escape);
    EXPECT_EQ(open.focusedDay(), "31 March 1985");
}

// The field never holds a year that is not shown, so the click that closes it chooses the
// day it pressed: of the month shown when the button went down.
TEST(YearField, AClickThatClosesItChoosesTheDayItPressed)
{
    const FixedToday fixedToday(2026, 12, 17);
    const struct {
        const char* typed;
        const char* chosenMonth;
    } cases[] = {
        { "1990", "199003" }, // shown as typed
        { "19", "198503" }, // no year yet: the month shown stays
    };
    for (const auto& typed : cases) {
        SCOPED_TRACE(typed.typed);
        FactoryCalendar open(DateValue(3, 18, 1985));
        click(open.calendar().controls().yearLabel());
        open.type(typed.typed);
        const std::string pressed = open.calendar().controls().buttonForCell(20).text();
        QTest::mouseClick(open.calendar().controls().buttonForCell(20).widget(), Qt::LeftButton);
        ASSERT_TRUE(open.calendar().isClosed());
        EXPECT_EQ(open.calendar().calyyyymmddString(), typed.chosenMonth + std::string(pressed.size() < 2 ? "0" : "") + pressed);
    }
}

// The window losing the keyboard to another does no work in the year's field: a whole year
// was shown as it was typed, a part of one is no year, and neither lays a month out then.
TEST(YearField, TheWindowLosingTheKeyboardLaysNoMonthOut)
{
    const FixedToday fixedToday(2026, 12, 17);
    for (const char* typed : { "1990", "199" }) {
        SCOPED_TRACE(typed);
        FactoryCalendar open(DateValue(3, 18, 1985));
        click(open.calendar().controls().yearLabel());
        open.type(typed);
        const DateValue shown = open.calendar().calCtrl().date();
        Recorder layouts;
        layouts.startWatchingFor(open.calendar().calCtrl(), CalCtrl::monthNameId);
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        settle();
        EXPECT_EQ(layouts.count(CalCtrl::monthNameId), 0);
        EXPECT_TRUE(showsMonth(open.calendar(), shown));
        EXPECT_TRUE(open.calendar().yearChooser().isOpen());
    }
}

// A press whose month is stepped away before the button comes up chooses nothing. February
// and March 1985 begin on the same weekday, so the pressed day keeps its cell and the focus.
TEST(DayPress, AMonthSteppedUnderAHeldButtonChoosesNothing)
{
    const FixedToday fixedToday(2026, 12, 17);
    FactoryCalendar open(DateValue(2, 18, 1985));
    QWidget* day = QApplication::focusWidget();
    ASSERT_EQ(open.focusedDay(), "18 February 1985");
    QTest::mousePress(day, Qt::LeftButton);
    turnWheel(open.calendar(), -120);
    ASSERT_EQ(QApplication::focusWidget(), day);
    QTest::mouseRelease(day, Qt::LeftButton);
    EXPECT_FALSE(open.calendar().isClosed());
    EXPECT_EQ(open.calendar().calyyyymmddString(), "");
    EXPECT_TRUE(showsMonth(open.calendar(), DateValue(3, 1, 1985)));
}

TEST(YearField, ItStaysWithinTheRangeAndLeapDaysShrink)
{
    const FixedToday fixedToday(2026, 12, 17);
    FactoryCalendar open(DateValue(2, 29, 2024), DateRange { DateValue(6, 1, 2020), DateValue(12, 31, 2027) });
    click(open.calendar().controls().yearLabel());
    open.type("2025");
    open.press(Qt::Key_Return);
    EXPECT_EQ(open.focusedDay(), "28 February 2025");
    click(open.calendar().controls().yearLabel());
    open.type("1985");
    open.press(Qt::Key_Return);
    EXPECT_EQ(open.focusedDay(), "28 February 2025") << "a year outside the range is refused";
    click(open.calendar().controls().yearLabel());
    for (int i = 0; i < 8; ++i)
        open.press(Qt::Key_Down);
    open.press(Qt::Key_Return);
    EXPECT_EQ(open.focusedDay(), "1 June 2020") << "the range's first year, at its first day";
}

TEST(TodayKey, CtrlHomeShowsTodayOrTheNearestDayAllowed)
{
    const FixedToday fixedToday(2026, 12, 17);
    {
        FactoryCalendar open(DateValue(3, 14, 1985));
        open.press(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(open.focusedDay(), "17 December 2026");
        EXPECT_TRUE(showsMonth(open.calendar(), DateValue(12, 1, 2026)));
    }
    FactoryCalendar open(DateValue(3, 14, 1985), DateRange { DateValue(1, 1, 1980), DateValue(6, 30, 1990) });
    open.press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(open.focusedDay(), "30 June 1990");
}

TEST(WeekNumbers, EachRowShowsItsIsoWeekNamedForTheScreenReader)
{
    const FixedToday fixedToday(2026, 12, 17);
    FactoryCalendar open(today);
    const int widthBefore = open.calendar().widget()->width();
    const IRectangle firstDay = open.calendar().controls().buttonForCell(1).rect();
    open.calendar().showWeekNumbers();
    EXPECT_EQ(open.calendar().widget()->width(), widthBefore + CalendarLayout::weekColumnWidth);
    EXPECT_EQ(open.calendar().controls().buttonForCell(1).rect().minimum().x, firstDay.minimum().x + CalendarLayout::weekColumnWidth);
    // December 2026 from Sunday: each row's Monday, 30 November to 28 December.
    const char* const weeks[] = { "49", "50", "51", "52", "53", "" };
    for (int row = 1; row <= 6; ++row) {
        const StaticText& label = *open.calendar().weekNumberLabel(row);
        EXPECT_EQ(label.text(), weeks[row - 1]) << row;
        EXPECT_EQ(label.accessibleName(), *weeks[row - 1] ? "week " + std::string(weeks[row - 1]) : "") << row;
    }
    open.press(Qt::Key_PageDown);
    EXPECT_EQ(open.calendar().weekNumberLabel(1)->text(), "53") << "January 2027 opens in 2026's last week";
    EXPECT_EQ(open.calendar().weekNumberLabel(2)->text(), "1");
}

TEST(Prompt, ThePromptWrapsAboveTheCalendarAndDescribesTheWindow)
{
    const FixedToday fixedToday(2026, 12, 17);
    FactoryCalendar open(today);
    const QSize before = open.calendar().widget()->size();
    const std::string text = "Choose the day of the delivery. The depot is closed on Sundays and on public holidays.";
    open.calendar().setPrompt(text);
    const StaticText& prompt = *open.calendar().prompt();
    EXPECT_EQ(prompt.text(), text);
    EXPECT_EQ(open.calendar().accessibleDescription(), text);
    EXPECT_EQ(open.calendar().widget()->width(), before.width());
    EXPECT_GT(open.calendar().widget()->height(), before.height() + prompt.widget()->fontMetrics().height())
        << "more than one line";
    EXPECT_GE(prompt.widget()->height(), prompt.widget()->heightForWidth(prompt.widget()->width()));
    // Above every control, inside the window.
    const QRect promptPlace = prompt.widget()->geometry();
    EXPECT_GE(promptPlace.top(), 0);
    EXPECT_LE(promptPlace.bottom(), open.calendar().controls().prevMonthButton().widget()->geometry().top());
    // Markup is shown as written.
    open.calendar().setPrompt("<b>bold</b>");
    EXPECT_EQ(static_cast<QLabel*>(prompt.widget())->textFormat(), Qt::PlainText);
}

// A prompt of `length` characters, in words, as a script might write one.
std::string promptOf(std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += "Choose the day of the delivery; the depot is closed on Sundays and holidays. ";
    text.resize(length);
    return text;
}

// The prompt's rectangle takes its lines' height, or what the room the screen leaves the
// client leaves above the calendar, and never less than a couple of lines.
TEST(Prompt, ThePromptTakesWhatTheScreenLeavesAboveTheCalendar)
{
    constexpr ISize designed { 295, 290 };
    constexpr int margin = CalendarLayout::promptMargin;
    struct Case {
        int lines, room; // 0: no room known
        int height; // the prompt's
        bool scrolls;
    };
    const Case cases[] = {
        { 40, 0, 40, false },
        { 40, 738, 40, false },
        { 440, 738, 440, false }, // just fits
        { 441, 738, 440, true },
        { 43008, 738, 440, true },
        { 200, 300, CalendarLayout::promptLeastHeight, true }, // not even the calendar fits
        { 20, 300, 20, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " in " + std::to_string(c.room));
        CalendarGeometry geometry(designed);
        geometry.setClientRoom(c.room);
        geometry.setPromptHeight(c.lines);
        const IRectangle prompt = geometry.rectOf(CalendarLayout::promptId);
        EXPECT_EQ(prompt.height(), c.height);
        EXPECT_EQ(geometry.promptScrolls(), c.scrolls);
        EXPECT_EQ(prompt.minimum().y, designed.height + margin / 2) << "right above the calendar";
        EXPECT_EQ(geometry.clientSize(), (ISize { designed.width, designed.height + c.height + margin }));
        EXPECT_EQ(geometry.rectOf(CalendarLayout::yearLabelId), CalendarLayout::yearLabel.rect) << "the calendar stays";
    }
}

// The client that holds the lines of a prompt that fits is the calendar's client grown by
// those lines and the margin, the lines filling their place: as before the prompt could scroll.
TEST(Prompt, APromptThatFitsTakesItsLinesHeightAndNothingScrolls)
{
    const FixedToday fixedToday(2026, 12, 17);
    for (const std::size_t length : { std::size_t { 1 }, std::size_t { 100 }, std::size_t { 600 } }) {
        SCOPED_TRACE(length);
        FactoryCalendar open(today);
        const int calendarHeight = open.calendar().widget()->height();
        open.calendar().setPrompt(promptOf(length));
        QWidget& lines = *open.calendar().prompt()->widget();
        const ScrollPane& pane = *open.calendar().promptPane();
        EXPECT_FALSE(pane.scrolls());
        EXPECT_EQ(pane.widget()->focusPolicy(), Qt::NoFocus) << "no Tab stop with nothing to scroll";
        EXPECT_EQ(pane.accessibleName(), "") << "the lines alone read the prompt";
        EXPECT_EQ(open.calendar().widget()->height(),
            calendarHeight + lines.heightForWidth(pane.widget()->width()) + CalendarLayout::promptMargin);
        EXPECT_EQ(QRect(lines.mapTo(open.calendar().widget(), QPoint()), lines.size()),
            QRect(pane.widget()->mapTo(open.calendar().widget(), QPoint()), pane.widget()->size()))
            << "the lines fill the prompt's place";
        EXPECT_EQ(pane.widget()->width(), open.calendar().widget()->width() - 2 * CalendarLayout::promptMargin);
        // The wheel over it steps the month, as over the rest of the window.
        turnWheelOver(pane, -120);
        EXPECT_TRUE(showsMonth(open.calendar(), DateValue(1, 1, 2027)));
        // Taken back, the prompt leaves the calendar as it was.
        open.calendar().setPrompt("");
        EXPECT_EQ(open.calendar().widget()->height(), calendarHeight);
        EXPECT_TRUE(pane.widget()->isHidden()) << "nothing to show, scroll or reach by Tab";
    }
}

// However long the prompt, the window leaves its screen room (the offscreen screen: 768
// pixels less the nominal decorations' 30): the calendar stays whole under it, and its lines
// scroll by the wheel over them and, once Tab has brought the keyboard there, by keys; the
// wheel over the grid still steps the month. A screen reader still reads it whole.
TEST(Prompt, ALongPromptScrollsWithinTheRoomTheScreenLeaves)
{
    const FixedToday fixedToday(2026, 12, 17);
    for (const std::size_t length : { std::size_t { 1500 }, std::size_t { 3000 }, std::size_t { 131072 } }) {
        SCOPED_TRACE(length);
        FactoryCalendar open(today);
        const std::string text = promptOf(length);
        const int calendarHeight = open.calendar().widget()->height();
        open.calendar().setPrompt(text);
        QWidget& window = *open.calendar().widget();
        const QRect area = window.screen()->availableGeometry();
        EXPECT_EQ(window.height(), area.height() - 30) << "the window takes the room the screen leaves";
        EXPECT_EQ(open.calendar().frameRect().height(), area.height());
        const ScrollPane& pane = *open.calendar().promptPane();
        QWidget& lines = *open.calendar().prompt()->widget();
        ASSERT_TRUE(pane.scrolls());
        EXPECT_EQ(pane.widget()->geometry().bottom(), window.height() - calendarHeight - CalendarLayout::promptMargin / 2 - 1)
            << "the calendar below keeps its height";
        EXPECT_EQ(lines.height(), lines.heightForWidth(lines.width())) << "every line is there to scroll to";
        EXPECT_LT(lines.width(), pane.widget()->width()) << "beside the scroll bar";
        EXPECT_EQ(lines.palette().color(lines.foregroundRole()), QColor(Qt::white));
        EXPECT_EQ(open.calendar().accessibleDescription(), text);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&lines)->text(QAccessible::Name).toStdString(), text)
            << "the lines are read whole";
        EXPECT_TRUE(readsWhole(QAccessible::queryAccessibleInterface(&window), QString::fromStdString(text)))
            << "and reached from the window";

        auto& bar = *static_cast<QAbstractScrollArea*>(pane.widget())->verticalScrollBar();
        // The keyboard starts in the grid, and a click on the prompt leaves it there.
        EXPECT_EQ(open.focusedDay(), "17 December 2026");
        click(pane);
        EXPECT_EQ(open.focusedDay(), "17 December 2026");
        // The wheel over the lines scrolls them, past their end too, and steps no month.
        turnWheelOver(pane, -120);
        EXPECT_GT(bar.value(), 0);
        for (int notch = 0; notch < 4000 && bar.value() < bar.maximum(); ++notch)
            turnWheelOver(pane, -120);
        turnWheelOver(pane, -120);
        EXPECT_EQ(bar.value(), bar.maximum());
        turnWheelOver(pane, 120);
        EXPECT_LT(bar.value(), bar.maximum());
        EXPECT_TRUE(showsMonth(open.calendar(), DateValue(12, 1, 2026)));
        // Over the grid it steps the month.
        turnWheelOver(open.calendar().controls().buttonForCell(18), -120);
        EXPECT_TRUE(showsMonth(open.calendar(), DateValue(1, 1, 2027)));
        turnWheelOver(open.calendar().controls().buttonForCell(18), 120);
        EXPECT_TRUE(showsMonth(open.calendar(), DateValue(12, 1, 2026)));

        // Shift+Tab from the grid reaches the prompt, first from the top; its keys scroll it.
        for (int tabs = 0; tabs < 4 && !pane.hasFocus(); ++tabs)
            open.press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(pane.hasFocus());
        EXPECT_EQ(pane.accessibleName(), text) << "a screen reader hears the prompt it reached";
        EXPECT_EQ(bar.singleStep(), lines.fontMetrics().lineSpacing()) << "a line a step";
        EXPECT_EQ(bar.pageStep(), pane.widget()->height() - bar.singleStep()) << "a page less a line";
        open.press(Qt::Key_Home);
        EXPECT_EQ(bar.value(), 0);
        const struct {
            Qt::Key key;
            int step; // as far as the ends allow
        } keys[] = { { Qt::Key_Down, bar.singleStep() }, { Qt::Key_PageDown, bar.pageStep() },
            { Qt::Key_PageDown, bar.pageStep() }, { Qt::Key_Up, -bar.singleStep() },
            { Qt::Key_PageUp, -bar.pageStep() }, { Qt::Key_End, bar.maximum() }, { Qt::Key_Home, -bar.maximum() } };
        for (const auto& k : keys) {
            const int before = bar.value();
            open.press(k.key);
            EXPECT_EQ(bar.value(), std::clamp(before + k.step, 0, bar.maximum())) << k.key << " from " << before;
        }
        EXPECT_TRUE(showsMonth(open.calendar(), DateValue(12, 1, 2026)));
        EXPECT_EQ(open.calendar().calyyyymmddString(), "") << "no key there chose a day";
        // Tab goes on to the month's arrows, then the grid.
        open.press(Qt::Key_Tab);
        EXPECT_TRUE(open.calendar().controls().prevMonthButton().hasFocus());
    }
}

} // namespace

// The fewest inputs to a date from 17 December 2026, as the README's table counts them: a
// key or chord is one, each typed character one, each click one.
TEST(FewestInputs, EachTargetIsReachedByTheInputsCounted)
{
    const FixedToday fixedToday(2026, 12, 17);
    using Input = std::function<void(CalendarDriver&)>;
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return Input([k, m](CalendarDriver& open) { open.press(k, m); });
    };
    const auto typed = [](const std::string& text) {
        std::vector<Input> keys;
        for (const char c : text)
            keys.push_back([c](CalendarDriver& open) { open.type(std::string(1, c)); });
        return keys;
    };
    const auto clickOn = [](std::function<const IWindow&(const Calendar&)> control) {
        return Input([control](CalendarDriver& open) {
            click(control(open.calendar()));
            settle();
        });
    };
    const auto month = [](int number) {
        return Input([number](CalendarDriver& open) {
            QMenu& menu = *static_cast<QMenu*>(open.calendar().monthChooser().list()->widget());
            QAction* action = menu.actions().at(number - 1);
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
            settle();
        });
    };
    const auto day = [](int number) {
        return Input([number](CalendarDriver& open) {
            const Calendar& calendar = open.calendar();
            for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
                if (calendar.controls().buttonForCell(cell).text() == std::to_string(number)) {
                    click(calendar.controls().buttonForCell(cell));
                    return;
                }
            }
            ADD_FAILURE() << "no cell shows " << number;
        });
    };
    const auto monthName = clickOn([](const Calendar& c) -> const IWindow& { return c.controls().monthLabel(); });
    const auto year = clickOn([](const Calendar& c) -> const IWindow& { return c.controls().yearLabel(); });
    const auto nextMonth = clickOn([](const Calendar& c) -> const IWindow& { return c.controls().nextMonthButton(); });
    const auto join = [](std::vector<std::vector<Input>> parts) {
        std::vector<Input> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };

    struct Row {
        const char* target;
        DateValue opensOn; // where the user is when they start
        std::vector<Input> keys, mouse; // the mouse's row may type the year, as the README says
        std::size_t keyCount, mouseClicks, mouseTyped;
        const char* chosen;
    };
    const Row rows[] = {
        { "a birth date", DateValue(12, 17, 2026),
            join({ typed("1985-03-14"), { key(Qt::Key_Return), key(Qt::Key_Return) } }),
            join({ { monthName, month(3), year }, typed("1985"), { key(Qt::Key_Return), day(14) } }), 12, 4, 5,
            "19850314" },
        { "today again, after browsing to March 1985", DateValue(3, 14, 1985),
            { key(Qt::Key_Home, Qt::ControlModifier), key(Qt::Key_Return) },
            join({ { monthName, month(12), year }, typed("2026"), { key(Qt::Key_Return), day(17) } }), 2, 4, 5,
            "20261217" },
        { "2027-01-05", DateValue(12, 17, 2026),
            { key(Qt::Key_PageDown), key(Qt::Key_Up), key(Qt::Key_Up), key(Qt::Key_Right), key(Qt::Key_Right),
                key(Qt::Key_Return) },
            { nextMonth, day(5) }, 6, 2, 0, "20270105" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        EXPECT_EQ(row.keys.size(), row.keyCount);
        EXPECT_EQ(row.mouse.size(), row.mouseClicks + row.mouseTyped);
        for (const auto* inputs : { &row.keys, &row.mouse }) {
            FactoryCalendar open(row.opensOn);
            for (const Input& input : *inputs) {
                ASSERT_TRUE(open.isOpen()) << "closed before its last input";
                input(open);
            }
            EXPECT_FALSE(open.isOpen());
            ASSERT_TRUE(open.chosen());
            EXPECT_EQ(open.chosen()->formatted(DateFormats::eightDigits), row.chosen);
        }
    }
}

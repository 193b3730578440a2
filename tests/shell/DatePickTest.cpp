#include "core/DateFormats.h"
#include "platform/Application.h"
#include "platform/IFrameWindow.h"
#include "shell/DatePick.h"
#include "shell/Invocation.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/PickRun.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

Invocation opening(std::optional<DateValue> day, DateRange range = {}, std::optional<std::string> title = {})
{
    Invocation invocation;
    invocation.mode = Invocation::Mode::pick;
    invocation.date = day;
    invocation.range = range;
    invocation.title = std::move(title);
    return invocation;
}

TEST(DatePick, TheChosenDayComesBackAsADate)
{
    const FixedToday today(2026, 12, 16);
    const PickRun pick(opening(DateValue(2, 14, 2015)), [](QWidget& window) {
        EXPECT_EQ(focusedName(), "Saturday 14 February 2015");
        EXPECT_TRUE(window.windowTitle().contains("12-16-26")) << "the title keeps today";
        pressFocused(Qt::Key_Right);
        pressFocused(Qt::Key_Return);
    });
    EXPECT_EQ(pick.picked, DateValue(2, 15, 2015));
}

TEST(DatePick, TheMarksAndClosedDaysOfTheCommandLineReachTheCalendar)
{
    const FixedToday today(2026, 12, 16);
    const std::string marks = testing::TempDir() + "dorvex-pick-marks.txt";
    FILE* file = std::fopen(marks.c_str(), "w");
    ASSERT_TRUE(file);
    std::fputs("2026-12-25 Christmas Day\n!2026-12-21 Stocktaking\n", file);
    std::fclose(file);
    const char* argv[]
        = { "dorvex", "--pick", "--date", "2026-12-20", "--marks", marks.c_str(), "--disable-weekdays", "sun,sat" };
    Invocation invocation = Invocation::read(static_cast<int>(std::size(argv)), argv);
    invocation.readMarks();
    const PickRun pick(invocation, [](QWidget&) {
        // Sunday the 20th is closed, and so are the 21st and Saturday the 19th: the nearest open
        // day is the 22nd, a step Right reaches the 23rd, and the next two the 24th and 25th.
        EXPECT_EQ(focusedName(), "Tuesday 22 December 2026");
        for (int step = 0; step < 3; ++step)
            pressFocused(Qt::Key_Right);
        EXPECT_EQ(focusedName(), "Friday 25 December 2026, Christmas Day");
        pressFocused(Qt::Key_Right); // over the weekend
        EXPECT_EQ(focusedName(), "Monday 28 December 2026");
        pressFocused(Qt::Key_Return);
    });
    std::remove(marks.c_str());
    EXPECT_EQ(pick.picked, DateValue(12, 28, 2026));
}

TEST(DatePick, WithoutADateItOpensOnToday)
{
    const FixedToday today(2026, 12, 16);
    const PickRun pick(opening(std::nullopt), [](QWidget&) {
        EXPECT_EQ(focusedName(), "Wednesday 16 December 2026, today");
        pressFocused(Qt::Key_Space);
    });
    EXPECT_EQ(pick.picked, DateValue(12, 16, 2026));
}

TEST(DatePick, ADateTypedInTheGridAndTwoEntersAreTwelveKeys)
{
    const FixedToday today(2026, 12, 16);
    const std::string keys = "1985-03-14";
    const PickRun pick(opening(std::nullopt), [&keys](QWidget&) {
        typeFocused(keys);
        pressFocused(Qt::Key_Return);
        pressFocused(Qt::Key_Return);
    });
    EXPECT_EQ(pick.picked, DateValue(3, 14, 1985));
}

TEST(DatePick, EscapeOrClosingTheWindowGivesNoDay)
{
    const FixedToday today(2026, 12, 16);
    const PickRun escaped(opening(DateValue(12, 31, 9999)), [](QWidget&) { pressFocused(Qt::Key_Escape); });
    EXPECT_EQ(escaped.picked, std::nullopt);

    const PickRun closed(opening(std::nullopt), [](QWidget& window) { window.close(); });
    EXPECT_EQ(closed.picked, std::nullopt);
}

TEST(DatePick, ATimeoutClosesTheCalendarWithNoDay)
{
    const FixedToday today(2026, 12, 16);
    Invocation invocation = opening(std::nullopt);
    invocation.timeout = std::chrono::seconds(1);
    bool closedByItself = false;
    const PickRun pick(invocation, [&closedByItself](QWidget& window) {
        pressFocused(Qt::Key_Right); // the user looks on, but chooses nothing
        // The calendar deletes itself once closed.
        const QPointer<QWidget> shown(&window);
        closedByItself = QTest::qWaitFor([&shown] { return !shown || !shown->isVisible(); }, 5000);
    });
    EXPECT_TRUE(closedByItself) << "the calendar should close within 5 s of a 1 s timeout";
    EXPECT_TRUE(pick.result.timedOut);
    EXPECT_EQ(pick.picked, std::nullopt);

    // A day chosen in time ends the pick as before; the timer is gone with the calendar.
    const PickRun chosen(invocation, [](QWidget&) { pressFocused(Qt::Key_Return); });
    EXPECT_FALSE(chosen.result.timedOut);
    EXPECT_EQ(chosen.picked, DateValue(12, 16, 2026));
}

// With a time, the day comes back only with the time confirmed, and FORMAT writes both.
TEST(DatePick, WithATimeTheDayComesBackOnlyWithItsTime)
{
    const FixedToday today(2026, 12, 16);
    Invocation invocation = opening(DateValue(12, 16, 2026));
    invocation.withTime = true;
    invocation.time = TimeOfDay(9, 0);
    invocation.minuteStep = 30;
    const PickRun pick(invocation, [](QWidget&) {
        pressFocused(Qt::Key_Right);
        pressFocused(Qt::Key_Right);
        pressFocused(Qt::Key_Return); // the 18th, and the keyboard goes to the time
        EXPECT_EQ(focusedName(), "Time");
        pressFocused(Qt::Key_Down);
        pressFocused(Qt::Key_Return);
    });
    EXPECT_EQ(pick.picked, DateValue(12, 18, 2026));
    ASSERT_TRUE(pick.result.time);
    EXPECT_EQ(pick.result.time->formatted(DateFormats::dayAndTime), "20261218T0830");
    EXPECT_EQ(pick.result.time->formatted("%s %I:%M %p"), "1797582600 08:30 AM");

    const PickRun escaped(invocation, [](QWidget&) {
        pressFocused(Qt::Key_Return); // a day pressed, then no time confirmed
        pressFocused(Qt::Key_Escape);
    });
    EXPECT_EQ(escaped.picked, std::nullopt) << "a day alone is no choice";
    EXPECT_FALSE(escaped.result.time);
}

TEST(DatePick, ATitleReplacesTheCalendarsOwn)
{
    const FixedToday today(2026, 12, 16);
    const PickRun pick(opening(std::nullopt, {}, "Due date \xC3\xA9"), [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Due date \xC3\xA9"));
    });
}

// The calendar's day button that shows `day` of the month on screen.
QAbstractButton* dayButton(QWidget& window, int day)
{
    // Goes by the text, so the same number finds another button once the month changes. Null means
    // that no button shows the day; the callers use the result unchecked and so must ask for a day
    // on screen.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == QString::number(day))
            return button;
    }
    return nullptr;
}

TEST(DatePick, OnlyDaysInsideMinAndMaxCanBeFocusedOrChosen)
{
    const FixedToday today(2026, 12, 16);
    const DateRange range { DateValue(2, 10, 2016), DateValue(3, 20, 2016) };
    // Opened on today, far outside: the focus starts on the range's nearest end.
    const PickRun clicked(opening(std::nullopt, range), [](QWidget& window) {
        EXPECT_EQ(focusedName(), "Sunday 20 March 2016");
        EXPECT_FALSE(dayButton(window, 21)->isEnabled());
        EXPECT_TRUE(dayButton(window, 20)->isEnabled());
        QTest::mouseClick(dayButton(window, 25), Qt::LeftButton); // disabled: nothing happens
        EXPECT_TRUE(window.isVisible());
        pressFocused(Qt::Key_Right); // the range ends here
        EXPECT_EQ(focusedName(), "Sunday 20 March 2016");
        pressFocused(Qt::Key_PageUp);
        pressFocused(Qt::Key_PageUp); // January lies wholly outside: the focus stops at the first day
        EXPECT_EQ(focusedName(), "Wednesday 10 February 2016");
        EXPECT_FALSE(dayButton(window, 9)->isEnabled());
        QTest::mouseClick(dayButton(window, 11), Qt::LeftButton);
    });
    EXPECT_EQ(clicked.picked, DateValue(2, 11, 2016));
}

// A notch moves the keyboard's day as Page Up or Page Down would: kept within the month and
// the range, and what Enter then chooses.
TEST(DatePick, TheWheelKeepsTheDayInsideMinAndMax)
{
    const FixedToday today(2026, 12, 16);
    const DateRange range { DateValue(11, 1, 2026), DateValue(3, 15, 2027) };
    struct Case {
        int units; // 120 a notch, up positive
        const char* focused;
        DateValue picked;
    };
    const Case cases[] = {
        { 120, "Monday 30 November 2026", DateValue(11, 30, 2026) },
        { 240, "Sunday 1 November 2026", DateValue(11, 1, 2026) },
        { -360, "Monday 15 March 2027", DateValue(3, 15, 2027) },
        { -600, "Monday 15 March 2027", DateValue(3, 15, 2027) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        const PickRun pick(opening(DateValue(12, 31, 2026), range), [&c](QWidget& window) {
            for (int turned = 0; turned != c.units; turned += c.units > 0 ? 120 : -120)
                turnWheel(window, c.units > 0 ? 120 : -120);
            EXPECT_EQ(focusedName(), c.focused);
            pressFocused(Qt::Key_Return);
        });
        EXPECT_EQ(pick.picked, c.picked);
    }
}

TEST(DatePick, ArrowsThatWouldLeaveTheRangeAreDisabled)
{
    const FixedToday today(2026, 12, 16);
    const DateRange range { DateValue(2, 10, 2016), DateValue(3, 20, 2016) };
    const PickRun pick(opening(DateValue(2, 15, 2016), range), [](QWidget& window) {
        const auto arrows = window.findChildren<QAbstractButton*>(); // the four arrows come last
        const auto named = [&](const char* name) {
            for (QAbstractButton* button : arrows) {
                if (button->accessibleName() == name)
                    return button;
            }
            return static_cast<QAbstractButton*>(nullptr);
        };
        EXPECT_FALSE(named("Previous month")->isEnabled());
        EXPECT_TRUE(named("Next month")->isEnabled());
        EXPECT_FALSE(named("Previous year")->isEnabled());
        EXPECT_FALSE(named("Next year")->isEnabled());
        named("Next month")->click();
        EXPECT_TRUE(named("Previous month")->isEnabled());
        EXPECT_FALSE(named("Next month")->isEnabled());
        pressFocused(Qt::Key_Escape);
    });
    EXPECT_EQ(pick.picked, std::nullopt);
}

// However long the prompt, the window lies wholly in its screen's available area with the
// frame the window manager may draw around it (the nominal decorations), the days, the year
// and its arrows wholly inside it; a screen reader reads the prompt whole, and a click on a
// day chooses it.
TEST(DatePick, HoweverLongThePromptTheWindowAndItsCalendarStayOnTheScreen)
{
    const FixedToday today(2026, 12, 16);
    constexpr IFrameWindow::Decorations nominal = IFrameWindow::nominalDecorations;
    for (const std::size_t length : { std::size_t { 100 }, std::size_t { 1500 }, std::size_t { 3000 }, std::size_t { 131072 } }) {
        SCOPED_TRACE(length);
        std::string text;
        while (text.size() < length)
            text += "Choose the day of the delivery; the depot is closed on Sundays. ";
        text.resize(length);
        Invocation invocation = opening(std::nullopt);
        invocation.prompt = text;
        const PickRun pick(invocation, [&text, nominal](QWidget& window) {
            const QRect area = window.screen()->availableGeometry();
            const QRect frame = window.geometry().adjusted(-nominal.left, -nominal.top, nominal.right, nominal.bottom);
            EXPECT_LE(frame.height(), area.height());
            EXPECT_TRUE(area.contains(window.frameGeometry()))
                << "the window at " << window.frameGeometry().y() << ", " << window.frameGeometry().height() << " high";
            std::vector<QWidget*> needed;
            for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                if (!button->text().isEmpty() || !button->accessibleName().isEmpty())
                    needed.push_back(button); // the days and the four arrows
            }
            for (QLabel* label : window.findChildren<QLabel*>()) {
                if (label->text() == "2026")
                    needed.push_back(label);
            }
            ASSERT_EQ(needed.size(), std::size_t { 31 + 4 + 1 });
            for (const QWidget* control : needed) {
                const QRect place(control->mapTo(&window, QPoint()), control->size());
                EXPECT_TRUE(window.rect().contains(place) && area.contains(place.translated(window.pos())))
                    << control->metaObject()->className() << " from " << place.top() << " to " << place.bottom()
                    << " in a window " << window.height() << " high at " << window.y();
            }
            EXPECT_EQ(window.accessibleDescription().toStdString(), text);
            EXPECT_TRUE(readsWhole(QAccessible::queryAccessibleInterface(&window), QString::fromStdString(text)));
            EXPECT_EQ(focusedName(), "Wednesday 16 December 2026, today") << "the keyboard starts in the grid";
            QTest::mouseClick(dayButton(window, 18), Qt::LeftButton);
        });
        EXPECT_EQ(pick.picked, DateValue(12, 18, 2026)) << "a click on a day chooses it";
    }
}

} // namespace

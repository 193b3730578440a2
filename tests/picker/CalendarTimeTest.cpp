// A day and its time of day, chosen in either order and confirmed once, on a local clock
// that skips and repeats an hour.
#include "core/LocalDateTime.h"
#include "picker/Calendar.h"
#include "picker/DoneButton.h"
#include "picker/TimeRow.h"
#include "platform/DateLocale.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "support/FactoryCalendar.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/LocalZone.h"
#include "support/Recorder.h"
#include "support/UsedLocale.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A calendar with a time row, opened on `shown` at `start`, in New York, whose clocks
// skip 02:00 to 03:00 on 8 March 2026 and show 01:00 to 02:00 twice on 1 November 2026.
class TimeCalendar {
public:
    TimeCalendar(DateValue shown, TimeOfDay start, int minuteStep = 1)
        : m_open(shown)
    {
        m_open.calendar().chooseTime(start, minuteStep);
        // Its deletion is heard too, once the calendar is no longer one.
        m_watch.onEvent = [this](const INotificationEvent& event) {
            if (event.notificationId() != Calendar::CalTimeChosen)
                return;
            if (const auto chosen = m_open.calendar().chosenTime())
                taken.push_back(chosen->formatted("%F %H:%M %Z"));
        };
        m_watch.startWatchingFor(m_open.calendar(), Calendar::CalTimeChosen);
    }

    CalendarDriver& driver() { return m_open; }
    TimeRow& row() const { return *m_open.calendar().timeRow(); }
    PushButton& day(DateValue date) const { return m_open.dayButton(date); }
    std::string message() const { return row().message().text(); }
    std::string field() const { return row().field().text(); }
    bool isOpen() const { return m_open.isOpen(); }

    // What each confirmation took, as "%F %H:%M %Z".
    std::vector<std::string> taken;

private:
    FactoryCalendar m_open;
    Recorder m_watch;
};

// The day first, then the time typed, or the time first and then the day; each confirmed
// one way or another. Nothing is taken before the confirmation, and a pressed day leaves
// the window open.
TEST(CalendarTime, TheDayAndTheTimeAreSetInEitherOrderAndTakenOnConfirmation)
{
    const LocalZone zone("America/New_York");
    ASSERT_TRUE(zone.installed());
    const FixedToday today(2026, 3, 2);
    const DateValue march(3, 2, 2026);
    const struct {
        const char* what;
        std::function<void(TimeCalendar&)> user;
        const char* taken;
    } cases[] = {
        { "a day clicked, then a time typed and Enter",
            [&](TimeCalendar& c) {
                click(c.day(DateValue(3, 10, 2026)));
                EXPECT_TRUE(c.isOpen()) << "a pressed day waits for the time";
                EXPECT_EQ(focusedName(), "Time") << "the keyboard goes to the time";
                typeFocused("14:45");
                pressFocused(Qt::Key_Return);
            },
            "2026-03-10 14:45 EDT" },
        { "a time typed, then a day pressed by the keyboard, then Done",
            [&](TimeCalendar& c) {
                click(c.row().field());
                c.row().field().setText("");
                typeFocused("7:05");
                EXPECT_TRUE(c.taken.empty());
                c.day(DateValue(3, 12, 2026)).setFocus();
                pressFocused(Qt::Key_Space);
                EXPECT_EQ(c.field(), "7:05") << "the day keeps the time typed";
                click(c.row().doneButton());
            },
            "2026-03-12 07:05 EDT" },
        { "the day opened on, and Ctrl+Enter from the grid", [&](TimeCalendar&) { pressFocused(Qt::Key_Return, Qt::ControlModifier); },
            "2026-03-02 09:30 EST" },
        { "the same day's number pressed in two months: the second is the day",
            [&](TimeCalendar& c) {
                click(c.day(DateValue(3, 15, 2026)));
                c.driver().press(Qt::Key_PageDown);
                click(c.day(DateValue(4, 15, 2026)));
                pressFocused(Qt::Key_Return);
            },
            "2026-04-15 09:30 EDT" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TimeCalendar calendar(march, TimeOfDay(9, 30));
        c.user(calendar);
        EXPECT_FALSE(calendar.isOpen()) << "the confirmation closes the window";
        EXPECT_EQ(calendar.taken, std::vector<std::string> { c.taken });
    }
}

TEST(CalendarTime, UpAndDownStepByTheMinuteStepRoundTheClock)
{
    const FixedToday today(2026, 12, 16);
    TimeCalendar calendar(DateValue(12, 16, 2026), TimeOfDay(23, 52), 15);
    click(calendar.row().field());
    const struct {
        Qt::Key key;
        const char* shows;
    } steps[] = {
        { Qt::Key_Up, "00:00" }, // off the steps, the first lands on one, round midnight
        { Qt::Key_Up, "00:15" },
        { Qt::Key_Down, "00:00" },
        { Qt::Key_Down, "23:45" },
        { Qt::Key_Down, "23:30" },
    };
    for (const auto& s : steps) {
        pressFocused(s.key);
        EXPECT_EQ(calendar.field(), s.shows);
    }
    EXPECT_TRUE(calendar.isOpen()) << "a step confirms nothing";
    // A step replaces the selected text: what is typed next is the time.
    typeFocused("6:10");
    pressFocused(Qt::Key_Down);
    EXPECT_EQ(calendar.field(), "06:00");
    pressFocused(Qt::Key_Return);
    EXPECT_EQ(calendar.taken, std::vector<std::string> { "2026-12-16 06:00 UTC" });
}

// Where the clocks skip the time, the confirmation is refused in place, with why; where
// they show it twice, the first is taken.
TEST(CalendarTime, ASkippedTimeIsRefusedWithTheReasonAndARepeatedOneTakesTheFirst)
{
    const LocalZone zone("America/New_York");
    ASSERT_TRUE(zone.installed());
    const FixedToday today(2026, 3, 2);
    TimeCalendar calendar(DateValue(3, 2, 2026), TimeOfDay(2, 30));
    EXPECT_EQ(calendar.message(), "Chosen: Monday 2 March 2026 02:30");
    click(calendar.day(DateValue(3, 8, 2026)));
    EXPECT_EQ(calendar.message(),
        "02:30 does not exist on Sunday 8 March 2026: the clocks go from 02:00 straight to 03:00.")
        << "said as soon as the day makes the time impossible";
    pressFocused(Qt::Key_Return);
    click(calendar.row().doneButton());
    pressFocused(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(calendar.isOpen()) << "Enter, Done and Ctrl+Enter are all refused";
    EXPECT_TRUE(calendar.taken.empty());
    EXPECT_EQ(focusedName(), "Time") << "the keyboard is back where the time is typed";

    pressFocused(Qt::Key_Up); // 02:31 is skipped too
    EXPECT_NE(calendar.message().find("does not exist"), std::string::npos) << calendar.message();
    calendar.row().field().selectAll();
    typeFocused("nonsense");
    EXPECT_EQ(calendar.message(), "Type a time as 14:30.");
    pressFocused(Qt::Key_Return);
    EXPECT_TRUE(calendar.isOpen()) << "no time, no choice";
    calendar.row().field().selectAll();
    typeFocused("3:00");
    pressFocused(Qt::Key_Return);
    EXPECT_EQ(calendar.taken, std::vector<std::string> { "2026-03-08 03:00 EDT" });

    // 01:30 comes twice on 1 November: the first, still on daylight time.
    TimeCalendar autumn(DateValue(11, 1, 2026), TimeOfDay(1, 30));
    pressFocused(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(autumn.taken, std::vector<std::string> { "2026-11-01 01:30 EDT" });
}

TEST(CalendarTime, EscapeOrClosingTakesNothingThoughADayWasPressed)
{
    const FixedToday today(2026, 12, 16);
    TimeCalendar escaped(DateValue(12, 16, 2026), TimeOfDay(8, 0));
    click(escaped.day(DateValue(12, 20, 2026)));
    pressFocused(Qt::Key_Escape);
    EXPECT_FALSE(escaped.isOpen());
    EXPECT_TRUE(escaped.taken.empty());
}

// The locale's clock: 12 hours with its own halves of the day, read back as written and in
// 24 hours too; 24 hours where the locale keeps them.
TEST(CalendarTime, TheFieldKeepsTheLocalesClock)
{
    const FixedToday today(2026, 12, 16);
    const struct {
        const char* locale;
        const char* shown; // 14:05 as the field first shows it
        const char* typed;
        const char* taken;
    } cases[] = {
        { "en_US", "2:05 PM", "11:40 pm", "2026-12-16 23:40 UTC" },
        { "en_US", "2:05 PM", "12:10 AM", "2026-12-16 00:10 UTC" },
        { "ko_KR", "오후 2:05", "오전 9:15", "2026-12-16 09:15 UTC" },
        { "de_DE", "14:05", "7:30", "2026-12-16 07:30 UTC" },
        { "en_US", "2:05 PM", "17:20", "2026-12-16 17:20 UTC" }, // 24 hours are read anywhere
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
        const UsedLocale used(c.locale);
        TimeCalendar calendar(DateValue(12, 16, 2026), TimeOfDay(14, 5));
        EXPECT_EQ(calendar.field(), c.shown);
        click(calendar.row().field());
        calendar.row().field().selectAll();
        // The test's keys are ASCII: another script's half of the day is put in as an input
        // method would put it.
        const std::string typed = c.typed;
        if (std::all_of(typed.begin(), typed.end(), [](char k) { return static_cast<unsigned char>(k) < 0x80; }))
            typeFocused(typed);
        else
            calendar.row().field().setText(c.typed);
        pressFocused(Qt::Key_Return);
        EXPECT_EQ(calendar.taken, std::vector<std::string> { c.taken });
    }
}

// What a screen reader finds: the field by its name, how it is worked, and the button.
TEST(CalendarTime, AScreenReaderHearsTheFieldTheButtonAndTheRefusal)
{
    const LocalZone zone("Europe/Berlin");
    ASSERT_TRUE(zone.installed());
    const FixedToday today(2026, 3, 20);
    TimeCalendar calendar(DateValue(3, 29, 2026), TimeOfDay(2, 15), 5);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(calendar.row().field().widget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), "Time");
    EXPECT_EQ(field->text(QAccessible::Description),
        "Type the time, or step it with Up and Down by 5 min; Enter or Ctrl+Enter ends the choice.");
    QAccessibleInterface* done = QAccessible::queryAccessibleInterface(calendar.row().doneButton().widget());
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text(QAccessible::Name), "Done");
    EXPECT_EQ(done->text(QAccessible::Description), "Ctrl+Enter");
    // The message under the field is a text on the window: a screen reader reads it there.
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(calendar.row().message().widget());
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->text(QAccessible::Name).indexOf("the clocks go from 02:00 straight to 03:00"), -1)
        << message->text(QAccessible::Name).toStdString();
}

} // namespace

/*
 * Checks how new calendars are announced, how a variable holds one and passes on its
 * notifications, and how it lets go. The fixture makes the calendars and closes them at the end,
 * while a recorder logs what the variable sends, in order, so that tests can count and index the
 * entries. Replacing the held calendar closes the old one only in a later turn of the event loop,
 * so the order of sets, event processing and checks matters throughout.
 */
#include "calendar/CalCtrl.h"
#include "calendar/MarksFile.h"
#include "picker/MarkedDays.h"
#include "core/PartVariableBase.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "shell/CalendarVariable.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

namespace {

struct Factory : testing::Test {
    FixedToday today { 2026, 12, 16 };
    DorvexCalendarFactoryFactory factory { 15000 };
    CalendarVariable variable;
    Recorder spy;

    Factory()
    {
        variable.enableNotification();
        spy.startWatching(variable);
    }
    // Runs before the members are destroyed, so the variable and its recorder still exist while
    // the calendars close and are deleted.
    ~Factory() override
    {
        for (Calendar* calendar : made)
            calendar->close();
        settle();
    }
    Calendar* create()
    {
        Calendar* calendar = factory.create();
        made.push_back(calendar);
        return calendar;
    }
    // Plain pointers that own nothing: a closed calendar deletes itself, so a test that makes one
    // go must also take it out of here, or the destructor would close it through a dangling
    // pointer.
    std::vector<Calendar*> made;
};

TEST_F(Factory, AnnouncesEachNewCalendarWithItselfAsData)
{
    Recorder announcements;
    announcements.startWatching(factory);
    Calendar* first = create();
    Calendar* second = create();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->id(), 15006u);
    EXPECT_TRUE(first->isVisible());
    ASSERT_EQ(announcements.entries.size(), 2u);
    EXPECT_EQ(announcements.entries[0].id, DorvexCalendarFactoryFactory::newObjectCreatedId);
    // Compared as the NotifierBase part, whose address inside a Calendar can differ from the
    // calendar's own.
    EXPECT_EQ(announcements.entries[0].eventData, static_cast<NotifierBase*>(first));
    EXPECT_EQ(announcements.entries[1].eventData, static_cast<NotifierBase*>(second));
}

TEST_F(Factory, TheVariableSignalsTwiceOnEverySetAndWatchesOnce)
{
    Calendar* calendar = create();
    variable.setValue(calendar);
    variable.setValue(calendar);
    // Two entries for each set, four in all: setting the same calendar again is still signalled,
    // but adds no second watch.
    EXPECT_EQ(spy.texts(), (std::vector<std::string> { "", "PartVariableBase::variableValueId", "", "PartVariableBase::variableValueId" }));
    EXPECT_EQ(variable.watched().size(), 1u);
    EXPECT_EQ(variable.heldPart(), calendar);
    EXPECT_FALSE(calendar->isClosed()) << "setting the held calendar again releases nothing";
}

TEST_F(Factory, TheCalendarTheVariableReleasesClosesOnceTheEventIsOver)
{
    Calendar* older = create();
    variable.setValue(older);
    Recorder olderSpy;
    olderSpy.startWatching(*older);
    Calendar* newer = create();
    variable.setValue(newer);
    EXPECT_FALSE(older->isClosed()) << "never inside the notification that released it";
    EXPECT_EQ(olderSpy.count(IWindow::windowDestroyedId), 0);

    QApplication::processEvents();
    EXPECT_EQ(olderSpy.count(IWindow::windowDestroyedId), 1);
    EXPECT_FALSE(newer->isClosed());
    EXPECT_EQ(variable.heldPart(), newer);
    std::erase(made, older); // gone with the event loop's turn
}

TEST_F(Factory, TheVariablePassesOnTheHeldCalendarsNotificationsOnly)
{
    Calendar* older = create();
    Calendar* newer = create();
    variable.setValue(older);
    variable.setValue(newer);
    spy.clear();
    // The older calendar is released but not yet closed, as no events have run since, so it can
    // still be used to show that its notifications no longer come through.
    older->calCtrl().setSelectedDay("3");
    EXPECT_TRUE(spy.entries.empty());
    newer->calCtrl().setSelectedDay("3");
    ASSERT_EQ(spy.entries.size(), 3u);
    EXPECT_EQ(spy.entries[1].id, Calendar::CalDateSelected);
    // The notifier is the calendar, not the variable: what is passed on keeps its sender.
    EXPECT_EQ(spy.entries[1].notifier, static_cast<NotifierBase*>(newer));
}

TEST_F(Factory, TheVariableLetsGoWhenTheWindowIsDestroyed)
{
    Calendar* calendar = create();
    variable.setValue(calendar);
    spy.clear();
    calendar->close();
    made.pop_back(); // it releases itself
    // Closing signals at once, before any events run, and letting go adds no value notification of
    // the variable's own as a set would.
    EXPECT_EQ(spy.texts(), (std::vector<std::string> { "IWindow::windowDestroyed" }));
    EXPECT_EQ(variable.heldPart(), nullptr);
    EXPECT_TRUE(variable.watched().empty());
    settle();
    EXPECT_EQ(spy.entries.size(), 1u) << "nothing more once the calendar is deleted";
}

} // namespace

namespace {

TEST_F(Factory, EachCalendarMadeAfterTheDayRulesAreSetHasThem)
{
    Calendar* before = create();
    DayRules rules;
    rules.disabled.addWeekdays(DisabledDays::weekdaysFrom("sun"));
    rules.marks = std::make_shared<const DayMarks>(MarksFile::parse("2026-12-25 Christmas Day\n", "'m'"));
    factory.setDayRules(rules);
    Calendar* after = create();
    // DateValue takes month, day, year, unlike FixedToday's year, month, day. Monday is there to
    // show that the rule closes Sundays and not every day.
    const DateValue sunday(12, 20, 2026), monday(12, 21, 2026), christmas(12, 25, 2026);
    EXPECT_FALSE(after->canChoose(sunday));
    EXPECT_TRUE(after->isUnavailable(sunday));
    EXPECT_TRUE(after->canChoose(monday));
    EXPECT_EQ(after->markedDays().notesOf(christmas), std::vector<std::string> { "Christmas Day" });
    EXPECT_TRUE(before->canChoose(sunday)) << "a calendar made before keeps what it had";
}

} // namespace

#include "calendar/CalCtrl.h"
#include "core/PartVariableBase.h"
#include "parts/ArgumentConnection.h"
#include "parts/AttributeConnection.h"
#include "parts/EventConnection.h"
#include "support/FixedToday.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr char clickText[] = "Control::click";
constexpr char textChangedText[] = "Control::textChanged";
const NotificationId click { clickText };
const NotificationId textChanged { textChangedText };

// A text control stand-in: every set-text signals, like the window controls do.
struct Control : NotifierBase {
    // Without this no signal would be delivered, and no link on a Control would ever run.
    Control() { enableNotification(); }
    std::string text() const { return m_text; }
    void setText(const std::string& text)
    {
        // Counts and signals even when the text stays the same, so a needless second write by a
        // link shows in setCount although the text looks right.
        ++setCount;
        m_text = text;
        signal(textChanged);
    }
    int setCount { 0 };
    // Open to the tests, which write it directly to change the text without a signal.
    std::string m_text;
};

// The target of the event links: run() leaves a count, fail() throws the exception a link drops,
// and crash() throws one that it lets through.
struct Counter {
    int runs { 0 };
    int run()
    {
        ++runs;
        return 0;
    }
    int fail() { throw IException("refused"); }
    int crash() { throw std::logic_error("bug"); }
};

// A variable whose holds flag decides whether links see a part in it. Unlike Control it starts
// with notification off, so each test enables it.
struct Variable : PartVariableBase {
    bool holds { false };
    std::string value;
    bool designatesPart() const override { return holds; }
    void dispatchNotificationEvent(const INotificationEvent&) override { }
};

using YearLink = AttributeConnection<CalCtrl, Control>;

// Each pair joins the id that starts a copy with the copy itself: the controller's year id writes
// the label, the label's textChanged writes the controller. The link is returned as a temporary,
// so it is built directly in the caller's variable and needs no copy.
YearLink yearLink(CalCtrl& controller, Control& label)
{
    return YearLink(controller, label,
        { CalCtrl::yearStringId, [](CalCtrl& c, Control& l) { l.setText(c.yearString()); } },
        { textChanged, [](CalCtrl& c, Control& l) { c.setYearString(l.text()); } });
}

struct Connections : testing::Test {
    // Pins today for each test, so that DateValue::today() does not depend on the day of the run.
    FixedToday today { 2001, 3, 5 };
    Control button;
    Counter counter;
};

TEST_F(Connections, AnEventLinkRunsItsActionOncePerMatchingNotification)
{
    EventConnection<Counter> link(button, click, counter, operation::run(&Counter::run));
    button.signal(click);
    EXPECT_EQ(counter.runs, 0) << "idle until wired";

    link.wire();
    button.signal(click);
    button.signal(click);
    button.signal(textChanged);
    // The same characters in another array make another id, which must not trigger the link.
    static constexpr char impostorText[] = "Control::click";
    button.signal(NotificationId(impostorText));
    // Five signals were sent, but one came before wiring and two carried other ids.
    EXPECT_EQ(counter.runs, 2);
    EXPECT_EQ(link.trigger(), click);
    EXPECT_EQ(link.source(), &button);
    EXPECT_EQ(link.target(), &counter);
}

TEST_F(Connections, AnIExceptionIsDroppedAndLaterObserversStillRun)
{
    EventConnection<Counter> failing(button, click, counter, operation::run(&Counter::fail));
    EventConnection<Counter> counting(button, click, counter, operation::run(&Counter::run));
    // Wired first and so served first: only then does a count of 1 show that the delivery went on
    // after the exception.
    failing.wire();
    counting.wire();
    EXPECT_NO_THROW(button.signal(click));
    EXPECT_EQ(counter.runs, 1);
}

TEST_F(Connections, OtherExceptionsPassOnToTheSignaller)
{
    EventConnection<Counter> link(button, click, counter, operation::run(&Counter::crash));
    link.wire();
    EXPECT_THROW(button.signal(click), std::logic_error);
}

TEST_F(Connections, AnArgumentLinkHandsOverTheSourceTextAndIgnoresAnEmptyVariable)
{
    Control field;
    ArgumentConnection<Control, Control> copy(button, click, field, &Control::text,
        [](Control& target, const std::string& text) { target.setText(text); });
    copy.wire();
    // This signals textChanged, which is not the trigger; the text goes over with the click.
    button.setText("17");
    button.signal(click);
    EXPECT_EQ(field.text(), "17");

    Variable variable;
    variable.enableNotification();
    ArgumentConnection<Variable, Control> fromVariable(
        variable, click, field,
        [](Variable& v) { return v.value; }, [](Control& target, const std::string& text) { target.setText(text); });
    fromVariable.wire();
    variable.value = "ignored";
    variable.signal(click);
    // While holds is false the click leaves the field alone. The same value goes over at the next
    // click after holds is set.
    EXPECT_EQ(field.text(), "17");
    variable.holds = true;
    variable.signal(click);
    EXPECT_EQ(field.text(), "ignored");
}

TEST_F(Connections, TheFirstCopyWritesEvenAnEmptyText)
{
    CalCtrl controller;
    controller.enableNotification();
    Control label;
    // The controller has no year text yet. A link that skipped the copy because the text is empty
    // would leave 9999 standing.
    label.setText("9999");
    YearLink link = yearLink(controller, label);
    link.wire();
    link.synchronize();
    EXPECT_EQ(label.text(), "");
}

TEST_F(Connections, ATwoWayLinkCopiesEachWayOnceWithoutEcho)
{
    CalCtrl controller;
    controller.enableNotification();
    Control label;
    Recorder spy;
    spy.startWatching(controller);
    YearLink link = yearLink(controller, label);
    link.wire();

    // The link writes the label, whose textChanged arrives while the transfer is still running and
    // is therefore not copied back.
    controller.setYearString("2001");
    EXPECT_EQ(label.text(), "2001");
    EXPECT_EQ(label.setCount, 1);
    EXPECT_EQ(spy.count(CalCtrl::yearStringId), 1) << "the label's change must not come back";

    label.setText("1999"); // somebody else edits the control
    EXPECT_EQ(controller.yearString(), "1999");
    // One write came from the link and one from the edit above; a copy sent forward again would
    // make it 3.
    EXPECT_EQ(label.setCount, 2) << "the controller's change must not go forward again";
    EXPECT_FALSE(link.isTransferring());
}

TEST_F(Connections, ATwoWayLinkIgnoresOtherNotifiersAndCopiesAgainOnTheNullId)
{
    CalCtrl controller;
    controller.enableNotification();
    Control label, other;
    YearLink link = yearLink(controller, label);
    link.wire();
    controller.setYearString("2001");

    other.setText("1066"); // same change id, another control
    EXPECT_EQ(controller.yearString(), "2001");

    // No signal goes out, so the link cannot know of the change until a null id tells it to copy
    // again.
    label.m_text = "stale"; // changed behind the link's back
    controller.signal(NotificationId());
    EXPECT_EQ(label.text(), "2001");
    label.m_text = "stale";
    // Even when the label sends the null id the copy goes forward: the controller's 2001 wins and
    // "stale" is not carried back.
    label.signal(NotificationId());
    EXPECT_EQ(label.text(), "2001");
}

TEST_F(Connections, AFailedTransferClearsTheGuard)
{
    Control label;
    const DateValue today = DateValue::today();
    int attempts = 0;
    // The second pair is empty, so this link copies forward only.
    AttributeConnection<const DateValue, Control> link(today, label,
        { {}, [&](const DateValue&, Control&) {
             ++attempts;
             throw IException("no");
         } },
        {});
    link.wire();
    EXPECT_TRUE(link.watched().size() == 1 && link.isWatching(label)) << "a plain value is not watched";
    link.transferForward();
    // The first failure stays inside the link. A guard left up by it would block this call, and
    // attempts would stay at 1.
    link.transferForward();
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(link.isTransferring());
}

TEST_F(Connections, ATriggerArrivingDuringATransferStartsNoSecondOne)
{
    Control canvas;
    Variable variable;
    variable.enableNotification();
    variable.holds = true;
    int transfers = 0;
    AttributeConnection<Control, Variable> owner(canvas, variable,
        { {}, [&](Control&, Variable& v) {
             ++transfers;
             v.signal(NotificationId()); // as if setting the owner made the variable announce again
         } },
        {});
    owner.wire();
    // The copy makes the variable signal the null id again from within. The guard turns that one
    // away; otherwise each transfer would start the next without end.
    variable.signal(NotificationId());
    EXPECT_EQ(transfers, 1);
    EXPECT_FALSE(owner.isTransferring());
    variable.signal(NotificationId());
    EXPECT_EQ(transfers, 2) << "the guard is down again after the transfer";
}

TEST_F(Connections, ALinkToAnEmptyVariableDoesNothingUntilItHoldsAPart)
{
    Control canvas;
    Variable variable;
    variable.enableNotification();
    AttributeConnection<Control, Variable> owner(canvas, variable,
        { {}, [](Control&, Variable& v) { v.value = "owned"; } }, {});
    owner.wire();
    // Neither an explicit call nor a signal copies anything while the variable is empty.
    owner.synchronize();
    variable.signal(NotificationId());
    EXPECT_EQ(variable.value, "");

    variable.holds = true;
    variable.signal(NotificationId());
    EXPECT_EQ(variable.value, "owned");
    // Both ends are watched although the link copies one way, since the variable's own
    // announcement has to start the copy.
    EXPECT_EQ(owner.watched(), (std::vector<NotifierBase*> { &canvas, &variable }));
}

} // namespace

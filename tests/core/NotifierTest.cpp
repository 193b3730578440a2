/*
 * Checks how notifiers deliver signals to observers: in which order, and what happens when
 * observers or the notifier itself change or vanish in mid-delivery. The typical test starts
 * Recorders on a Part, signals it and compares one shared log of "name:id" entries, so the order
 * across observers can be read from a single list. A Recorder logs first and then runs its onEvent
 * hook, which acts inside the delivery to nest signals, stop watching or destroy objects. Later
 * tests cover work queued with afterDeliveries, the end of a notifier and observers narrowed to
 * one id.
 */
#include "core/IObserver.h"
#include "core/NotifierBase.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Ids compare by identity, so each text is a named array: a second NotificationId made from
// pingText equals ping, which one made from a repeated literal need not.
constexpr char pingText[] = "Test::ping";
constexpr char pongText[] = "Test::pong";
const NotificationId ping { pingText };
const NotificationId pong { pongText };

// A plain NotifierBase delivers nothing until it is enabled; this one delivers from the start.
struct Part : NotifierBase {
    Part() { enableNotification(); }
};

TEST(Notifier, NothingIsDeliveredWhileNotificationIsOff)
{
    NotifierBase part;
    Recorder observer;
    observer.startWatching(part);
    part.signal(ping);
    EXPECT_TRUE(observer.entries.empty());

    // Of the three signals only the middle one arrives. The first is not kept for later, or the
    // count would be 2.
    part.enableNotification();
    part.signal(ping);
    part.disableNotification();
    part.signal(ping);
    EXPECT_EQ(observer.entries.size(), 1u);
}

TEST(Notifier, ObserversAreServedInTheOrderTheyStartedWatching)
{
    Part part;
    std::vector<std::string> log;
    Recorder a("A", &log), b("B", &log), c("C", &log);
    b.startWatching(part);
    a.startWatching(part);
    c.startWatching(part);
    a.startWatching(part); // twice changes nothing

    part.signal(ping);
    // B leads because it watched first, although A was constructed first. A's second start neither
    // adds an entry nor moves it behind C.
    EXPECT_EQ(log, (std::vector<std::string> { "B:Test::ping", "A:Test::ping", "C:Test::ping" }));
    EXPECT_EQ(a.entries.front().notifier, &part);
}

TEST(Notifier, ASignalRaisedWhileHandlingReachesEveryoneBeforeTheNextObserver)
{
    Part part;
    std::vector<std::string> log;
    Recorder a("A", &log), b("B", &log);
    a.startWatching(part);
    b.startWatching(part);
    // The nested pong enters this same hook again, so without the test for ping it would signal
    // pong without end.
    a.onEvent = [&](const INotificationEvent& event) {
        if (event.notificationId() == ping)
            part.signal(pong);
    };

    part.signal(ping);
    // The nested pong runs to its end inside A's handler, so B hears pong before the ping that
    // caused it. An observer cannot rely on hearing a cause before its effect.
    EXPECT_EQ(log, (std::vector<std::string> { "A:Test::ping", "A:Test::pong", "B:Test::pong", "B:Test::ping" }));
}

TEST(Notifier, IdsAreComparedByIdentityNotByText)
{
    static constexpr char impostorText[] = "Test::ping";
    const NotificationId impostor { impostorText };
    EXPECT_EQ(impostor.text(), ping.text());
    EXPECT_NE(impostor, ping);
    EXPECT_EQ(ping, NotificationId(pingText));
    EXPECT_TRUE(NotificationId().isNull());
}

TEST(Notifier, AnObserverThatStopsWatchingDuringADeliveryIsNotCalledAgain)
{
    Part part;
    std::vector<std::string> log;
    Recorder a("A", &log), b("B", &log), c("C", &log), d("D", &log);
    for (Recorder* r : { &a, &b, &c, &d })
        r->startWatching(part);
    // A ends C's watching and B its own; a newcomer joins during the delivery.
    Recorder late("L", &log);
    a.onEvent = [&](const INotificationEvent&) { c.stopWatching(part); };
    b.onEvent = [&](const INotificationEvent&) {
        b.stopWatching(part);
        late.startWatching(part);
    };

    part.signal(ping);
    // C is stopped before its turn and drops out of the running delivery, while D behind it is
    // still served. L joined too late for this signal and is first heard in the next one.
    EXPECT_EQ(log, (std::vector<std::string> { "A:Test::ping", "B:Test::ping", "D:Test::ping" }));

    log.clear();
    a.onEvent = nullptr;
    part.signal(pong);
    EXPECT_EQ(log, (std::vector<std::string> { "A:Test::pong", "D:Test::pong", "L:Test::pong" }));
    // Four started, two stopped and one joined: 4 - 2 + 1 = 3.
    EXPECT_EQ(part.observerCount(), 3u);
}

TEST(Notifier, AnObserverDestroyedDuringADeliveryIsNeverCalled)
{
    Part part;
    std::vector<std::string> log;
    Recorder a("A", &log);
    auto doomed = std::make_unique<Recorder>("X", &log);
    Recorder c("C", &log);
    a.startWatching(part);
    doomed->startWatching(part);
    c.startWatching(part);
    // X is destroyed while the delivery that would have reached it next is running; C, behind it,
    // must still get its turn.
    a.onEvent = [&](const INotificationEvent&) { doomed.reset(); };

    part.signal(ping);
    EXPECT_EQ(log, (std::vector<std::string> { "A:Test::ping", "C:Test::ping" }));
}

TEST(Notifier, ANotifierDestroyedDuringItsOwnDeliveryStopsDeliveringAndSaysSo)
{
    auto part = std::make_unique<Part>();
    // The hook empties the unique_ptr while signal() is still running, so the call goes through a
    // plain pointer.
    NotifierBase* const address = part.get();
    std::vector<std::string> log;
    Recorder a("A", &log), b("B", &log);
    a.startWatching(*part);
    b.startWatching(*part);
    // Destroying the part sends A the deleting id through this same hook, which must act on ping
    // alone.
    a.onEvent = [&](const INotificationEvent& event) {
        if (event.notificationId() == ping)
            part.reset();
    };

    address->signal(ping);
    // The destructor announces the deletion to both observers, and the interrupted ping never goes
    // on to B.
    EXPECT_EQ(log, (std::vector<std::string> { "A:Test::ping", "A:NotifierBase::deletingId", "B:NotifierBase::deletingId" }));
    EXPECT_TRUE(a.watched().empty());
    EXPECT_TRUE(b.watched().empty());
}

TEST(Notifier, WorkLeftForAfterDeliveriesRunsAsTheOutermostReturnsInOrder)
{
    Part part, other;
    std::vector<std::string> log;
    Recorder a("A", &log), b("B", &log);
    a.startWatching(part);
    b.startWatching(other);
    a.onEvent = [&](const INotificationEvent&) {
        NotifierBase::afterDeliveries([&] { log.push_back("first"); });
        other.signal(pong); // nested, on another notifier: still inside the outermost
        NotifierBase::afterDeliveries([&] { log.push_back("second"); });
    };
    // The work below signals ping here; without this test that ping would queue the same work
    // again, endlessly.
    b.onEvent = [&](const INotificationEvent& event) {
        if (event.notificationId() != pong)
            return;
        NotifierBase::afterDeliveries([&] {
            log.push_back("third");
            other.signal(ping); // work may notify, and leave work of its own
            NotifierBase::afterDeliveries([&] { log.push_back("fourth"); });
        });
    };
    part.signal(ping);
    // The queue holds first, third, second when the outermost delivery returns: B's nested handler
    // queued third between A's two. Running third signals ping at once and puts fourth at the
    // back, behind second.
    EXPECT_EQ(log, (std::vector<std::string> { "A:Test::ping", "B:Test::pong", "first", "third", "B:Test::ping", "second", "fourth" }));

    log.clear();
    NotifierBase::afterDeliveries([&] { log.push_back("between deliveries"); });
    EXPECT_EQ(log, std::vector<std::string> { "between deliveries" }) << "runs at once";
}

TEST(Notifier, WorkLeftForAfterDeliveriesRunsEvenWhenADeliveryThrows)
{
    Part part;
    Recorder a;
    a.startWatching(part);
    bool ran = false;
    // The work is queued before the throw. The exception still reaches the signaller, and the work
    // has run by the time the test looks.
    a.onEvent = [&](const INotificationEvent&) {
        NotifierBase::afterDeliveries([&] { ran = true; });
        throw std::runtime_error("observer failed");
    };
    EXPECT_THROW(part.signal(ping), std::runtime_error);
    EXPECT_TRUE(ran);
}

TEST(Notifier, ObserversLetGoOfADestroyedNotifier)
{
    Recorder observer;
    {
        Part part;
        observer.startWatching(part);
        EXPECT_TRUE(observer.isWatching(part));
    }
    // Asserted rather than expected, because the next line reads entry 0.
    ASSERT_EQ(observer.entries.size(), 1u);
    EXPECT_EQ(observer.entries[0].id, NotifierBase::deletingId);
    EXPECT_TRUE(observer.watched().empty());
}

TEST(Notifier, ADisabledNotifierLetsGoSilently)
{
    Recorder observer;
    {
        // Never enabled, so its end sends no deleting id, yet the observer's list is emptied all
        // the same: letting go does not depend on notification being on.
        NotifierBase part;
        observer.startWatching(part);
    }
    EXPECT_TRUE(observer.entries.empty());
    EXPECT_TRUE(observer.watched().empty());
}

TEST(Notifier, AnObserverWatchingForOneIdStillHearsTheNullIdAndDeletion)
{
    std::vector<std::string> log;
    Recorder narrow("N", &log), wide("W", &log);
    {
        Part part;
        narrow.startWatchingFor(part, ping);
        wide.startWatchingFor(part, ping);
        wide.startWatchingFor(part, pong); // two ids: everything
        part.signal(pong);
        part.signal(ping);
        part.signal(NotificationId());
        log.push_back("--");
    }
    // The null id has no text, hence the bare "N:" and "W:". The entries after "--" come from the
    // part's destruction at the end of the block.
    EXPECT_EQ(log, (std::vector<std::string> { "W:Test::pong", "N:Test::ping", "W:Test::ping", "N:", "W:", "--", "N:NotifierBase::deletingId", "W:NotifierBase::deletingId" }));
}

TEST(Notifier, ManyObserversKeepTheirOrderWhetherTheyWatchForOneIdOrAll)
{
    // Enough observers for the notifier to route ids instead of scanning.
    Part part;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Recorder>> observers;
    // Observers 0, 3, 6 and 9 watch for everything, 1, 4, 7 and 10 for ping, 2, 5, 8 and 11 for
    // pong.
    for (int n = 0; n < 12; ++n) {
        observers.push_back(std::make_unique<Recorder>(std::to_string(n), &log));
        if (n % 3 == 0)
            observers.back()->startWatching(part);
        else
            observers.back()->startWatchingFor(part, n % 3 == 1 ? ping : pong);
    }
    // Observer 1 stops observer 4 (a ping watcher) and signals pong in the middle.
    observers[1]->onEvent = [&](const INotificationEvent& event) {
        if (event.notificationId() == ping) {
            observers[4]->stopWatching(part);
            part.signal(pong);
        }
    };

    part.signal(ping);
    // Ping reaches 0 and 1, then the whole pong delivery runs inside 1's hook. Ping resumes at 3
    // and passes over 4, which was stopped in between.
    EXPECT_EQ(log, (std::vector<std::string> { "0:Test::ping", "1:Test::ping", "0:Test::pong", "2:Test::pong", "3:Test::pong", "5:Test::pong", "6:Test::pong", "8:Test::pong", "9:Test::pong", "11:Test::pong", "3:Test::ping", "6:Test::ping", "7:Test::ping", "9:Test::ping", "10:Test::ping" }));
}

// Observers hold notifiers by address, so a copy would not be the object they watch. The build
// stops if copying becomes possible.
static_assert(!std::is_copy_constructible_v<NotifierBase>);
static_assert(!std::is_copy_constructible_v<Recorder>);

} // namespace

/*
 * Turns a source's notification into a call on a target. The base's wire() starts the watch; each
 * event then reaches the dispatch method, which compares ids and runs the stored action under
 * guarded(), so an IException ends that action only. The helpers in `operation` build such actions
 * from member functions and drop the event.
 */
#pragma once

#include "parts/TriggeredConnection.h"

#include <functional>
#include <type_traits>
#include <utility>

// Runs an operation of the target each time the source signals the trigger id.
template <class Target>
class EventConnection final : public TriggeredConnection<NotifierBase, Target> {
public:
    using Action = std::function<void(Target&, const INotificationEvent&)>;

    EventConnection(NotifierBase& source, NotificationId trigger, Target& target, Action action)
        : TriggeredConnection<NotifierBase, Target>(source, trigger, target)
        , m_action(std::move(action))
    {
    }

private:
    void dispatchNotificationEvent(const INotificationEvent& event) override
    {
        if (event.notificationId() == this->m_trigger)
            Connection::guarded([&] { m_action(this->m_target, event); });
    }

    Action m_action;
};

// Operation objects for the usual actions.
namespace operation {

template <class Target, class Result>
auto run(Result (Target::*operation)())
{
    return [operation](Target& target, const INotificationEvent&) { (target.*operation)(); };
}

template <class Target, class Result, class Argument>
auto runWith(Result (Target::*operation)(Argument), std::remove_cvref_t<Argument> constant)
{
    // The constant is held by value, so a link may outlive the argument it was built with.
    return [operation, constant](Target& target, const INotificationEvent&) { (target.*operation)(constant); };
}

} // namespace operation

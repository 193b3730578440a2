#pragma once

#include "parts/Connection.h"

#include <functional>
#include <utility>

// Runs an operation of the target each time the source signals the trigger id.
template <class Target>
class EventConnection final : public Connection, public NotifierBase {
public:
    using Action = std::function<void(Target&, const INotificationEvent&)>;

    EventConnection(NotifierBase& source, NotificationId trigger, Target& target, Action action)
        : m_source(source)
        , m_target(target)
        , m_trigger(trigger)
        , m_action(std::move(action))
    {
    }

    void wire() override
    {
        enableNotification();
        startWatchingFor(m_source, m_trigger);
    }

    const void* source() const override { return &m_source; }
    const void* target() const override { return &m_target; }
    NotificationId trigger() const override { return m_trigger; }

private:
    void dispatchNotificationEvent(const INotificationEvent& event) override
    {
        if (event.notificationId() == m_trigger)
            guarded([&] { m_action(m_target, event); });
    }

    NotifierBase& m_source;
    Target& m_target;
    NotificationId m_trigger;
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
    return [operation, constant](Target& target, const INotificationEvent&) { (target.*operation)(constant); };
}

} // namespace operation

#pragma once

#include "parts/Connection.h"
#include "platform/PartVariableBase.h"

#include <functional>
#include <string>
#include <utility>

// Each time the source signals the trigger id, reads a text from the source and hands it
// to an operation of the target. A source that is a variable designating nothing makes
// the link a no-op.
template <class Source, class Target>
class ArgumentConnection final : public Connection, public NotifierBase {
public:
    using Argument = std::function<std::string(Source&)>;
    using Operation = std::function<void(Target&, const std::string&)>;

    ArgumentConnection(Source& source, NotificationId trigger, Target& target, Argument argument, Operation operation)
        : m_source(source)
        , m_target(target)
        , m_trigger(trigger)
        , m_argument(std::move(argument))
        , m_operation(std::move(operation))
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
        if constexpr (std::is_base_of_v<PartVariableBase, Source>) {
            if (!m_source.designatesPart())
                return;
        }
        if (event.notificationId() == m_trigger)
            guarded([&] { m_operation(m_target, m_argument(m_source)); });
    }

    Source& m_source;
    Target& m_target;
    NotificationId m_trigger;
    Argument m_argument;
    Operation m_operation;
};

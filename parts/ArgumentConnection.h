#pragma once

#include "core/PartVariableBase.h"
#include "parts/TriggeredConnection.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

// Each time the source signals the trigger id, reads a text from the source and hands it
// to an operation of the target. A source that is a variable designating nothing makes
// the link a no-op.
template <class Source, class Target>
class ArgumentConnection final : public TriggeredConnection<Source, Target> {
public:
    using Argument = std::function<std::string(Source&)>;
    using Operation = std::function<void(Target&, const std::string&)>;

    ArgumentConnection(Source& source, NotificationId trigger, Target& target, Argument argument, Operation operation)
        : TriggeredConnection<Source, Target>(source, trigger, target)
        , m_argument(std::move(argument))
        , m_operation(std::move(operation))
    {
    }

private:
    void dispatchNotificationEvent(const INotificationEvent& event) override
    {
        if constexpr (std::is_base_of_v<PartVariableBase, Source>) {
            if (!this->m_source.designatesPart())
                return;
        }
        if (event.notificationId() == this->m_trigger)
            Connection::guarded([&] { m_operation(this->m_target, m_argument(this->m_source)); });
    }

    Argument m_argument;
    Operation m_operation;
};

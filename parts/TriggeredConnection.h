#pragma once

#include "parts/Connection.h"

// What event and argument links share: a source watched for one trigger id, and a target.
// They are notifiers too, switched on when wired, though nothing watches them.
template <class Source, class Target>
class TriggeredConnection : public Connection, public NotifierBase {
public:
    void wire() override
    {
        enableNotification();
        startWatchingFor(m_source, m_trigger);
    }

    const void* source() const override { return &m_source; }
    const void* target() const override { return &m_target; }
    NotificationId trigger() const override { return m_trigger; }

protected:
    TriggeredConnection(Source& source, NotificationId trigger, Target& target)
        : m_source(source)
        , m_target(target)
        , m_trigger(trigger)
    {
    }

    Source& m_source;
    Target& m_target;
    NotificationId m_trigger;
};

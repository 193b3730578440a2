#pragma once

#include "core/NotificationId.h"

class NotifierBase;

// What an observer receives. It lives on the signaller's stack for one delivery: observers
// must not keep a reference to it.
class INotificationEvent {
public:
    INotificationEvent(NotificationId id, NotifierBase& notifier, bool attributeChanged = true,
        NotifierBase* eventData = nullptr)
        : m_id(id)
        , m_notifier(&notifier)
        , m_attributeChanged(attributeChanged)
        , m_eventData(eventData)
    {
    }

    NotificationId notificationId() const { return m_id; }
    NotifierBase& notifier() const { return *m_notifier; }
    bool attributeChanged() const { return m_attributeChanged; }
    // The part an event carries, if any (a factory's newly made window).
    NotifierBase* eventData() const { return m_eventData; }

private:
    NotificationId m_id;
    NotifierBase* m_notifier;
    bool m_attributeChanged;
    NotifierBase* m_eventData;
};

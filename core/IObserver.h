#pragma once

#include "core/INotificationEvent.h"

#include <optional>
#include <vector>

class NotifierBase;

// Watches notifiers. Destroying an observer stops all its watching, so a notifier never
// calls an observer that is gone.
class IObserver {
public:
    IObserver() = default;
    virtual ~IObserver();
    IObserver(const IObserver&) = delete;
    IObserver& operator=(const IObserver&) = delete;

    // Watching a notifier twice has no further effect, except that watching it for two
    // different ids widens the watch to every id.
    IObserver& startWatching(NotifierBase& notifier);
    // Watches `notifier` for `id` only (and the null id and deletingId, which reach everyone).
    IObserver& startWatchingFor(NotifierBase& notifier, NotificationId id);
    IObserver& stopWatching(NotifierBase& notifier);
    // Stops watching every notifier, in the order watching started.
    void stopWatchingAll();
    bool isWatching(const NotifierBase& notifier) const;
    const std::vector<NotifierBase*>& watched() const { return m_watched; }

protected:
    friend class NotifierBase;
    virtual void dispatchNotificationEvent(const INotificationEvent& event) = 0;

private:
    void watch(NotifierBase& notifier, std::optional<NotificationId> only);

    std::vector<NotifierBase*> m_watched;
};

#pragma once

#include "core/INotificationEvent.h"
#include "core/NotificationId.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IObserver;

// Something others can watch. Delivery rules:
// - Delivery is synchronous and serves observers in the order they started watching; an
//   observer may signal again while handling an event (nested delivery, same stack).
// - Nothing is delivered while notification is disabled, which is how a notifier starts.
// - An observer that stops watching (or is destroyed) during a delivery is never called
//   again, not even by the delivery in progress; one that starts watching during a
//   delivery receives the next event, not the current one. The slot of a leaving observer
//   is cleared and swept after the outermost delivery, so the order of the rest is kept.
// - On destruction the notifier signals `deletingId` (if enabled) and lets go of its
//   observers; a delivery still running on the stack stops at once.
// - An observer may watch for one id only; it is then skipped for other ids, except the null
//   id and `deletingId`, which reach every observer. This spares calls, not behaviour: such an
//   observer would have ignored the other ids.
class NotifierBase {
public:
    static const NotificationId deletingId;

    NotifierBase();
    virtual ~NotifierBase();
    NotifierBase(const NotifierBase&) = delete;
    NotifierBase& operator=(const NotifierBase&) = delete;

    NotifierBase& enableNotification(bool enable = true);
    NotifierBase& disableNotification() { return enableNotification(false); }
    bool isEnabledForNotification() const { return m_enabled; }

    NotifierBase& notifyObservers(const INotificationEvent& event);
    // Signals `id` from this notifier with the attribute-changed flag set.
    void signal(NotificationId id, NotifierBase* eventData = nullptr)
    {
        if (m_enabled)
            notifyObservers(INotificationEvent(id, *this, true, eventData));
    }

    // Runs `work` once no notifier is delivering: as the outermost delivery returns, or at
    // once between deliveries. For what must see everything a notification sets before it
    // acts, such as a window that appears only once its owner is known. In the order given.
    static void afterDeliveries(std::function<void()> work);

    std::size_t observerCount() const;
    // How many notifiers exist right now, windows and parts alike: a leak shows here.
    static std::size_t liveCount() { return s_liveCount; }

private:
    friend class IObserver;
    void attach(IObserver& observer, std::optional<NotificationId> only);
    void detach(IObserver& observer);

    struct Delivery;
    struct Routes;
    struct Slot {
        IObserver* observer;
        NotificationId only;
        bool filtered;

        bool wants(NotificationId id) const { return !filtered || id == only || id.isNull() || id == deletingId; }
    };

    static inline std::size_t s_liveCount = 0;
    static inline int s_deliveryDepth = 0;
    static inline bool s_runningAfterDeliveries = false;
    static inline std::vector<std::function<void()>> s_afterDeliveries;

    const Routes* routes();
    void deliver(const INotificationEvent& event);
    static void runAfterDeliveries();

    std::vector<Slot> m_observers;
    // Which slots want which id, for notifiers with many observers; rebuilt when stale.
    std::unique_ptr<Routes> m_routes;
    Delivery* m_innermostDelivery { nullptr };
    bool m_routesStale { true };
    bool m_needsSweep { false };
    bool m_enabled { false };
};

/*
 * Delivers a notifier's events to its observers synchronously, in the order they were attached.
 * Observers may attach, detach or destroy the notifier from inside a delivery. For that, each
 * delivery keeps a record on the stack, a detach only blanks its slot while one is running, and
 * the outermost delivery removes the blanks at its end.
 */
#include "platform/NotifierBase.h"

#include "platform/IObserver.h"

#include <algorithm>

namespace {
constexpr char deletingText[] = "NotifierBase::deletingId";
}

const NotificationId NotifierBase::deletingId { deletingText };

// One delivery in progress on the stack. Nested deliveries chain through `outer`, so the
// destructor can tell every one of them to stop.
struct NotifierBase::Delivery {
    Delivery* outer;
    bool notifierDestroyed { false };
};

NotifierBase::~NotifierBase()
{
    --s_liveCount;
    // The derived parts are already destroyed here, so an observer of this event may use the
    // notifier only as a NotifierBase.
    if (m_enabled)
        notifyObservers(INotificationEvent(deletingId, *this));
    for (Delivery* delivery = m_innermostDelivery; delivery; delivery = delivery->outer)
        delivery->notifierDestroyed = true;
    // Observers keep a list of what they watch; taking this notifier out leaves them no dangling
    // pointer.
    for (const Slot& slot : m_observers) {
        if (slot.observer)
            std::erase(slot.observer->m_watched, this);
    }
}

NotifierBase& NotifierBase::enableNotification(bool enable)
{
    m_enabled = enable;
    return *this;
}

NotifierBase& NotifierBase::notifyObservers(const INotificationEvent& event)
{
    if (!m_enabled)
        return *this;

    Delivery delivery { m_innermostDelivery };
    m_innermostDelivery = &delivery;
    // Observers that start watching during this delivery sit beyond `count`.
    const std::size_t count = m_observers.size();
    const NotificationId id = event.notificationId();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& slot = m_observers[i];
        if (!slot.observer || !slot.wants(id))
            continue;
        // Nothing reads `slot` after the dispatch: an observer that attaches another may make the
        // vector reallocate.
        IObserver* const observer = slot.observer;
        try {
            observer->dispatchNotificationEvent(event);
        } catch (...) {
            if (!delivery.notifierDestroyed)
                m_innermostDelivery = delivery.outer;
            throw;
        }
        if (delivery.notifierDestroyed)
            return *this; // `this` is gone: touch nothing.
    }
    m_innermostDelivery = delivery.outer;
    // Only the outermost delivery may sweep. If a nested one erased slot 0 of 3 while the outer
    // loop stood at 1, the third observer would move to 1 and be missed, and index 2 would lie
    // past the end.
    if (!m_innermostDelivery && m_needsSweep) {
        std::erase_if(m_observers, [](const Slot& slot) { return slot.observer == nullptr; });
        m_needsSweep = false;
    }
    return *this;
}

std::size_t NotifierBase::observerCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_observers.begin(), m_observers.end(), [](const Slot& slot) { return slot.observer != nullptr; }));
}

void NotifierBase::attach(IObserver& observer, std::optional<NotificationId> only)
{
    const auto found = std::find_if(
        m_observers.begin(), m_observers.end(), [&](const Slot& slot) { return slot.observer == &observer; });
    if (found == m_observers.end()) {
        m_observers.push_back({ &observer, only.value_or(NotificationId()), only.has_value() });
    } else if (found->filtered && (!only || *only != found->only)) {
        // An observer has one slot with room for one id, so watching X and then Y lets Z through
        // as well, until it detaches.
        found->filtered = false; // watched for more than one id: let everything through
    }
}

void NotifierBase::detach(IObserver& observer)
{
    const auto slot = std::find_if(
        m_observers.begin(), m_observers.end(), [&](const Slot& each) { return each.observer == &observer; });
    if (slot == m_observers.end())
        return;
    if (m_innermostDelivery) {
        // Attaching again during the same delivery adds a new slot at the end, which that delivery
        // does not reach.
        slot->observer = nullptr;
        m_needsSweep = true;
    } else {
        m_observers.erase(slot);
    }
}

#include "core/NotifierBase.h"

#include "core/IObserver.h"

#include <algorithm>
#include <functional>
#include <utility>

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

// For a notifier with many observers each watching for one id (the calendar's controller
// has 57), finding the few that want an id by scanning them all would cost more than the
// deliveries. Slot numbers in ascending order, so merging keeps the watch order.
struct NotifierBase::Routes {
    static constexpr std::size_t worthFrom = 8;

    using Targets = std::vector<std::size_t>;
    Targets everyId;
    std::vector<std::pair<const void*, Targets>> byId; // sorted by id identity

    explicit Routes(const std::vector<Slot>& slots)
    {
        for (std::size_t index = 0; index < slots.size(); ++index) {
            const Slot& slot = slots[index];
            if (!slot.observer)
                continue;
            if (!slot.filtered) {
                everyId.push_back(index);
                continue;
            }
            auto place = std::lower_bound(byId.begin(), byId.end(), slot.only.identity(),
                [](const auto& entry, const void* key) { return std::less<const void*>()(entry.first, key); });
            if (place == byId.end() || place->first != slot.only.identity())
                place = byId.insert(place, { slot.only.identity(), {} });
            place->second.push_back(index);
        }
    }

    const Targets* find(NotificationId id) const
    {
        const auto place = std::lower_bound(byId.begin(), byId.end(), id.identity(),
            [](const auto& entry, const void* key) { return std::less<const void*>()(entry.first, key); });
        return place != byId.end() && place->first == id.identity() ? &place->second : nullptr;
    }
};

NotifierBase::NotifierBase()
{
    ++s_liveCount;
}

NotifierBase::~NotifierBase()
{
    --s_liveCount;
    if (m_enabled)
        notifyObservers(INotificationEvent(deletingId, *this));
    for (Delivery* delivery = m_innermostDelivery; delivery; delivery = delivery->outer)
        delivery->notifierDestroyed = true;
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
    ++s_deliveryDepth;
    try {
        deliver(event); // may destroy `this`
    } catch (...) {
        if (--s_deliveryDepth == 0)
            runAfterDeliveries();
        throw;
    }
    if (--s_deliveryDepth == 0 && !s_afterDeliveries.empty())
        runAfterDeliveries();
    return *this;
}

void NotifierBase::afterDeliveries(std::function<void()> work)
{
    if (s_deliveryDepth == 0 && !s_runningAfterDeliveries)
        work();
    else
        s_afterDeliveries.push_back(std::move(work));
}

void NotifierBase::runAfterDeliveries()
{
    // Work may notify, and so leave more work: that waits its turn in this loop.
    if (s_runningAfterDeliveries)
        return;
    s_runningAfterDeliveries = true;
    try {
        while (!s_afterDeliveries.empty()) {
            std::vector<std::function<void()>> due;
            due.swap(s_afterDeliveries);
            for (auto& work : due)
                work();
        }
    } catch (...) {
        s_runningAfterDeliveries = false;
        throw;
    }
    s_runningAfterDeliveries = false;
}

void NotifierBase::deliver(const INotificationEvent& event)
{
    Delivery delivery { m_innermostDelivery };
    const NotificationId id = event.notificationId();
    const bool forEveryone = id.isNull() || id == deletingId;
    const Routes* const known = forEveryone ? nullptr : routes();
    m_innermostDelivery = &delivery;
    // Delivers to one slot; false once the notifier has been destroyed meanwhile.
    const auto deliverTo = [&](std::size_t index) {
        if (IObserver* const observer = m_observers[index].observer) // null: stopped watching
            observer->dispatchNotificationEvent(event);
        return !delivery.notifierDestroyed;
    };
    try {
        if (known) {
            static const Routes::Targets none;
            const Routes::Targets* const some = known->find(id);
            const Routes::Targets& all = known->everyId;
            const Routes::Targets& one = some ? *some : none;
            std::size_t a = 0;
            std::size_t o = 0;
            while (a < all.size() || o < one.size()) {
                const bool fromAll = o == one.size() || (a < all.size() && all[a] < one[o]);
                if (!deliverTo(fromAll ? all[a++] : one[o++]))
                    return; // `this` is gone: touch nothing.
            }
        } else {
            // Observers that start watching during this delivery sit beyond `count`.
            const std::size_t count = m_observers.size();
            for (std::size_t index = 0; index < count; ++index) {
                if (m_observers[index].wants(id) && !deliverTo(index))
                    return;
            }
        }
    } catch (...) {
        if (!delivery.notifierDestroyed)
            m_innermostDelivery = delivery.outer;
        throw;
    }
    m_innermostDelivery = delivery.outer;
    if (!m_innermostDelivery && m_needsSweep) {
        std::erase_if(m_observers, [](const Slot& slot) { return slot.observer == nullptr; });
        m_needsSweep = false;
        m_routesStale = true;
    }
}

const NotifierBase::Routes* NotifierBase::routes()
{
    if (m_routesStale && !m_innermostDelivery) {
        // Rebuilt only between deliveries: a delivery in progress may be walking the old one.
        m_routes = m_observers.size() >= Routes::worthFrom ? std::make_unique<Routes>(m_observers) : nullptr;
        if (m_routes && m_routes->byId.empty())
            m_routes = nullptr; // nobody filters: a plain scan is the route
        m_routesStale = false;
    }
    return m_routesStale ? nullptr : m_routes.get();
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
        found->filtered = false; // watched for more than one id: let everything through
    }
    m_routesStale = true;
}

void NotifierBase::detach(IObserver& observer)
{
    const auto slot = std::find_if(
        m_observers.begin(), m_observers.end(), [&](const Slot& each) { return each.observer == &observer; });
    if (slot == m_observers.end())
        return;
    if (m_innermostDelivery) {
        slot->observer = nullptr;
        m_needsSweep = true;
    } else {
        m_observers.erase(slot);
        m_routesStale = true;
    }
}

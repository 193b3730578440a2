/*
 * Keeps the observer's half of a two-sided link: m_watched here mirrors the slots each notifier
 * holds, and every change updates both.
 */
#include "core/IObserver.h"

#include "core/NotifierBase.h"

#include <algorithm>

IObserver::~IObserver()
{
    stopWatchingAll();
}

IObserver& IObserver::startWatching(NotifierBase& notifier)
{
    watch(notifier, std::nullopt);
    return *this;
}

IObserver& IObserver::startWatchingFor(NotifierBase& notifier, NotificationId id)
{
    watch(notifier, id);
    return *this;
}

void IObserver::watch(NotifierBase& notifier, std::optional<NotificationId> only)
{
    // A repeated watch adds no second entry but still reaches attach, which may have to widen the
    // id filter.
    if (!isWatching(notifier))
        m_watched.push_back(&notifier);
    notifier.attach(*this, only);
}

IObserver& IObserver::stopWatching(NotifierBase& notifier)
{
    // A notifier that is not being watched is left untouched.
    const auto found = std::find(m_watched.begin(), m_watched.end(), &notifier);
    if (found != m_watched.end()) {
        m_watched.erase(found);
        notifier.detach(*this);
    }
    return *this;
}

void IObserver::stopWatchingAll()
{
    // detach leaves m_watched alone, so the loop's iterators stay valid.
    for (NotifierBase* notifier : m_watched)
        notifier->detach(*this);
    m_watched.clear();
}

bool IObserver::isWatching(const NotifierBase& notifier) const
{
    return std::find(m_watched.begin(), m_watched.end(), &notifier) != m_watched.end();
}

/*
 * Stores each notification as an entry that a test can read afterwards. A dispatch writes the
 * entry, then a line in the log if one was given, then calls onEvent, so a callback already finds
 * its own event recorded.
 */
#pragma once

#include "core/IObserver.h"
#include "core/NotifierBase.h"

#include <functional>
#include <string>
#include <vector>

// Watches notifiers and writes down what arrives, as id texts ("" for the null id).
class Recorder : public IObserver {
public:
    // The pointers are not owned and hold good only while the notifiers live.
    struct Entry {
        NotificationId id;
        NotifierBase* notifier;
        NotifierBase* eventData;
    };

    // Recorders given the same log show the order of events across them, as "name:id" lines. The
    // log must outlive them.
    explicit Recorder(std::string name = {}, std::vector<std::string>* log = nullptr)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    // Runs inside every dispatch, after the entry is written.
    std::function<void(const INotificationEvent&)> onEvent;

    std::vector<Entry> entries;

    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const Entry& entry : entries)
            result.emplace_back(entry.id.text());
        return result;
    }
    int count(NotificationId id) const
    {
        int n = 0;
        for (const Entry& entry : entries)
            n += entry.id == id ? 1 : 0;
        return n;
    }
    // Leaves the log as it is.
    void clear() { entries.clear(); }

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override
    {
        entries.push_back({ event.notificationId(), &event.notifier(), event.eventData() });
        if (m_log)
            m_log->push_back(m_name + ":" + std::string(event.notificationId().text()));
        // Calling an empty std::function would throw.
        if (onEvent)
            onEvent(event);
    }

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

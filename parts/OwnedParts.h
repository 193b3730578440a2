#pragma once

#include "core/NotifierBase.h"
#include "parts/Connection.h"

#include <memory>
#include <utility>
#include <vector>

// What a composite part owns: its subparts and its links, each list in creation order.
// That one order is also the order of switching notification on, of wiring, of the first
// copy, of unwiring and of deletion, so a member added here is served by all of them.
//
// Teardown unwires every link, deletes the links, then the subparts, each in creation order;
// a frame's client canvas, made first, goes before the controls it holds.
class OwnedParts {
public:
    OwnedParts() = default;
    OwnedParts(const OwnedParts&) = delete;
    OwnedParts& operator=(const OwnedParts&) = delete;
    ~OwnedParts() { release(); }

    template <class Part, class... Args>
    Part& make(Args&&... args)
    {
        return append<Part>(m_subparts, std::forward<Args>(args)...);
    }

    template <class Link, class... Args>
    Link& link(Args&&... args)
    {
        return append<Link>(m_links, std::forward<Args>(args)...);
    }

    void enableNotification() const
    {
        for (const auto& part : m_subparts)
            part->enableNotification();
    }

    // Wires every link, then makes the first copy of every attribute link.
    void wire() const
    {
        for (const auto& link : m_links)
            link->wire();
        for (const auto& link : m_links)
            link->synchronize();
    }

    void release()
    {
        for (const auto& link : m_links)
            link->unwire();
        for (auto& link : m_links)
            link.reset();
        m_links.clear();
        for (auto& part : m_subparts)
            part.reset();
        m_subparts.clear();
    }

    // Link n of the wiring is links()[n - 1].
    const std::vector<std::unique_ptr<Connection>>& links() const { return m_links; }
    const std::vector<std::unique_ptr<NotifierBase>>& subparts() const { return m_subparts; }

private:
    template <class Made, class List, class... Args>
    static Made& append(List& list, Args&&... args)
    {
        auto made = std::make_unique<Made>(std::forward<Args>(args)...);
        Made& result = *made;
        list.push_back(std::move(made));
        return result;
    }

    std::vector<std::unique_ptr<NotifierBase>> m_subparts;
    std::vector<std::unique_ptr<Connection>> m_links;
};

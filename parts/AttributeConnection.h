#pragma once

#include "core/PartVariableBase.h"
#include "parts/Connection.h"

#include <functional>
#include <utility>

// Keeps an attribute of the target equal to one of the source, and (where a transfer back
// is given) the other way round. The guard stops the echo: while one transfer runs, the
// change notification it causes does not start another.
//
// A source that is no notifier (a plain value) is not watched. A target that is a variable
// makes the link a no-op while it designates nothing.
template <class Source, class Target>
class AttributeConnection final : public Connection {
public:
    using Transfer = std::function<void(Source&, Target&)>;

    struct End {
        NotificationId changeId; // null: only the null id makes the link copy
        Transfer transfer; // empty: nothing to copy in this direction
    };

    AttributeConnection(Source& source, Target& target, End forward, End back)
        : m_source(source)
        , m_target(target)
        , m_forward(std::move(forward))
        , m_back(std::move(back))
    {
    }

    void wire() override
    {
        if (NotifierBase* notifier = notifierOf(m_source))
            startWatchingFor(*notifier, m_forward.changeId);
        if (NotifierBase* notifier = notifierOf(m_target))
            startWatchingFor(*notifier, m_back.changeId);
    }

    void synchronize() override { transferForward(); }

    AttributeConnection& transferForward()
    {
        transfer(m_forward.transfer);
        return *this;
    }

    AttributeConnection& transferBack()
    {
        transfer(m_back.transfer);
        return *this;
    }

    bool isTransferring() const { return m_guard; }

    const void* source() const override { return &m_source; }
    const void* target() const override { return &m_target; }
    NotificationId trigger() const override { return m_forward.changeId; }

private:
    void dispatchNotificationEvent(const INotificationEvent& event) override
    {
        const NotificationId id = event.notificationId();
        if (id.isNull())
            transferForward();
        else if (id == m_forward.changeId && &event.notifier() == notifierOf(m_source))
            transferForward();
        else if (id == m_back.changeId && &event.notifier() == notifierOf(m_target))
            transferBack();
    }

    void transfer(const Transfer& step)
    {
        if (m_guard || !step)
            return;
        if constexpr (std::is_base_of_v<PartVariableBase, Target>) {
            if (!m_target.designatesPart())
                return;
        }
        m_guard = true;
        const ClearOnExit clear { m_guard };
        guarded([&] { step(m_source, m_target); });
    }

    struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    };

    Source& m_source;
    Target& m_target;
    End m_forward;
    End m_back;
    bool m_guard { false };
};

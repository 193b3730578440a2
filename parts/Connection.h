#pragma once

#include "core/IException.h"
#include "core/IObserver.h"
#include "core/NotificationId.h"
#include "core/NotifierBase.h"

#include <type_traits>

// One link between two parts. Built with everything it needs and idle until `wire()`;
// the composite that owns it unwires it before deleting either end.
class Connection : public IObserver {
public:
    // Starts watching, in the link's fixed order.
    virtual void wire() = 0;
    // The first copy after wiring; only links that keep attributes equal do anything.
    virtual void synchronize() { }
    void unwire() { stopWatchingAll(); }

    // For inspection: the objects at both ends and the id that sets the link off.
    virtual const void* source() const = 0;
    virtual const void* target() const = 0;
    virtual NotificationId trigger() const = 0;

protected:
    // A failed platform operation ends this one step quietly, so the notifier goes on to
    // its next observer. Anything else is a bug and passes on.
    template <class Step>
    static void guarded(Step&& step)
    {
        try {
            step();
        } catch (const IException&) {
        }
    }

    // The notifier behind an endpoint, or null for a plain value.
    template <class T>
    static NotifierBase* notifierOf(T& endpoint)
    {
        if constexpr (std::is_base_of_v<NotifierBase, T>)
            return &endpoint;
        else
            return nullptr;
    }
};

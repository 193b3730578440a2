#pragma once

#include "core/NotifierBase.h"

// The shape every non-window part shares: built with notification off, then
// initializePart() enables it and announces the part's readyId. A window that owns such a
// part enables its notification itself and never runs initializePart().
template <class Derived>
class Part : public NotifierBase {
public:
    // For a part used on its own: switches notification on and announces readyId.
    Derived& initializePart()
    {
        makeConnections();
        signal(Derived::readyId);
        return static_cast<Derived&>(*this);
    }

    // A part without links of its own only switches its notification on.
    bool makeConnections()
    {
        enableNotification();
        return true;
    }
};

#pragma once

#include "core/IObserver.h"
#include "core/NotificationId.h"
#include "core/NotifierBase.h"

// A part that designates another part and passes that part's notifications on, so that
// links can attach to "whichever part is current" before there is one.
class PartVariableBase : public NotifierBase, public IObserver {
public:
    static const NotificationId variableValueId;

    bool deleteOnRelease() const { return m_deleteOnRelease; }
    // False for a holder whose parts outlive their release (their owner deletes them).
    void setDeleteOnRelease(bool deleteOnRelease) { m_deleteOnRelease = deleteOnRelease; }

    // Whether a part is designated at the moment.
    virtual bool designatesPart() const = 0;

private:
    // A released part is let go of for good: the variable closes it.
    bool m_deleteOnRelease { true };
};

#pragma once

#include "platform/NotificationId.h"
#include "platform/NotifierBase.h"

// Announces that the day buttons a layout may have disabled must be usable again.
class CalReset : public NotifierBase {
public:
    static const NotificationId readyId;
    static const NotificationId resetBttnsId;

    CalReset& initializePart();
    bool makeConnections();

    // Signals on every call.
    int resetBttns();
};

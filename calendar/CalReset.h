#pragma once

#include "core/NotificationId.h"
#include "parts/Part.h"

// Announces that the day buttons a layout may have disabled must be usable again.
class CalReset : public Part<CalReset> {
public:
    static const NotificationId readyId;
    static const NotificationId resetBttnsId;

    // Signals on every call.
    int resetBttns();
};

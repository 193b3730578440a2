#pragma once

#include "core/NotificationId.h"
#include "core/NotifierBase.h"

class Calendar;

// Makes calendar windows and announces each one with newObjectCreatedId, the window as the
// event data. It keeps no reference to them: a calendar deletes itself once its window has
// been destroyed.
class DorvexCalendarFactoryFactory : public NotifierBase {
public:
    static const NotificationId newObjectCreatedId;

    // Calendars get `windowId` + 6.
    explicit DorvexCalendarFactoryFactory(unsigned long windowId);
    ~DorvexCalendarFactoryFactory() override;

    // Builds, initialises (which shows it) and announces a new calendar.
    Calendar* create();

private:
    unsigned long m_windowId;
};

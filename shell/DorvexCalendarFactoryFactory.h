#pragma once

#include "calendar/DayRules.h"
#include "core/NotificationId.h"
#include "core/NotifierBase.h"

#include <memory>

class Calendar;
class CalendarSystem;

// Makes calendar windows and announces each one with newObjectCreatedId, the window as the
// event data. It keeps no reference to them: a calendar deletes itself once its window has
// been destroyed.
class DorvexCalendarFactoryFactory : public NotifierBase {
public:
    static const NotificationId newObjectCreatedId;

    // Calendars get `windowId` + 6.
    explicit DorvexCalendarFactoryFactory(unsigned long windowId);
    ~DorvexCalendarFactoryFactory() override;

    // Builds, initialises (which shows it), gives the day rules to and announces a new calendar.
    Calendar* create();
    // The marks and disabled days every calendar made from now on is given.
    void setDayRules(DayRules rules) { m_dayRules = std::move(rules); }
    // The calendar system every calendar made from now on shows; none for the Gregorian.
    void setCalendarSystem(std::shared_ptr<const CalendarSystem> system) { m_system = std::move(system); }

private:
    unsigned long m_windowId;
    DayRules m_dayRules;
    std::shared_ptr<const CalendarSystem> m_system;
};

#pragma once

#include "core/DateRange.h"
#include "core/DateValue.h"
#include "support/CalendarDriver.h"

#include <memory>

class CalendarSystem;
class DorvexCalendarFactoryFactory;

// A calendar opened as --pick opens one: made by the program's calendar factory, on a day
// within a range, with the keyboard; worked and read through CalendarDriver, and closed when
// the object goes. Today is the clock's: a test pins it first (support/FixedToday.h).
class FactoryCalendar : public CalendarDriver {
public:
    // Opens on `shown`, offering the days of `range`, in the months of `system` (none: the
    // Gregorian), as --pick sets them.
    explicit FactoryCalendar(DateValue shown, DateRange range = {}, std::shared_ptr<const CalendarSystem> system = nullptr);
    ~FactoryCalendar();
    FactoryCalendar(const FactoryCalendar&) = delete;
    FactoryCalendar& operator=(const FactoryCalendar&) = delete;

private:
    // The factory outlives its calendar, which is made before the driver that works it.
    FactoryCalendar(std::unique_ptr<DorvexCalendarFactoryFactory> factory, DateValue shown, DateRange range,
        std::shared_ptr<const CalendarSystem> system);

    std::unique_ptr<DorvexCalendarFactoryFactory> m_factory;
};

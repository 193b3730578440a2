#pragma once

#include "calendar/DayRules.h"
#include "calendar/DaySelection.h"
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
    // Opens on `shown` (or the nearest day the rules leave open), offering the days of `range`,
    // in the months of `system` (none: the Gregorian). With `mode`, its presses choose a range
    // or a set, as --range and --multiple ask.
    explicit FactoryCalendar(DateValue shown, DateRange range = {}, const DayRules& rules = {},
        DaySelection::Mode mode = DaySelection::Mode::single, std::shared_ptr<const CalendarSystem> system = nullptr);
    FactoryCalendar(DateValue shown, DateRange range, DaySelection::Mode mode)
        : FactoryCalendar(shown, range, {}, mode)
    {
    }
    FactoryCalendar(DateValue shown, DateRange range, std::shared_ptr<const CalendarSystem> system)
        : FactoryCalendar(shown, range, {}, DaySelection::Mode::single, std::move(system))
    {
    }
    ~FactoryCalendar();
    FactoryCalendar(const FactoryCalendar&) = delete;
    FactoryCalendar& operator=(const FactoryCalendar&) = delete;

private:
    // The factory outlives its calendar, which is made before the driver that works it.
    FactoryCalendar(std::unique_ptr<DorvexCalendarFactoryFactory> factory, DateValue shown, DateRange range,
        const DayRules& rules, DaySelection::Mode mode, std::shared_ptr<const CalendarSystem> system);

    std::unique_ptr<DorvexCalendarFactoryFactory> m_factory;
};

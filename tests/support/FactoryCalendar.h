#pragma once

#include "core/DateRange.h"
#include "core/DateValue.h"
#include "support/CalendarDriver.h"

#include <memory>
#include <optional>

class DorvexCalendarFactoryFactory;
class FixedToday;

// A calendar opened as --pick opens one: made by the program's calendar factory, on a day
// within a range, with the keyboard; worked and read through CalendarDriver, and closed when
// the object goes. Today is pinned while it lives.
class FactoryCalendar : public CalendarDriver {
public:
    // Opens on `shown`, today unless given, offering the days of `range`.
    explicit FactoryCalendar(DateValue today, std::optional<DateValue> shown = std::nullopt, DateRange range = {});
    ~FactoryCalendar();
    FactoryCalendar(const FactoryCalendar&) = delete;
    FactoryCalendar& operator=(const FactoryCalendar&) = delete;

private:
    // Made in this order before the driver: the clock, the factory, the calendar.
    struct Made {
        std::unique_ptr<FixedToday> today;
        std::unique_ptr<DorvexCalendarFactoryFactory> factory;
        Calendar* calendar;
    };
    static Made make(DateValue today);
    FactoryCalendar(Made made, DateValue shown, DateRange range);

    std::unique_ptr<FixedToday> m_today;
    std::unique_ptr<DorvexCalendarFactoryFactory> m_factory;
};

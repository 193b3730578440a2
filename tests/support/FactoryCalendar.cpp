#include "support/FactoryCalendar.h"

#include "picker/Calendar.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"

#include <stdexcept>

FactoryCalendar::FactoryCalendar(DateValue today, std::optional<DateValue> shown, DateRange range)
    : FactoryCalendar(make(today), shown.value_or(today), range)
{
}

FactoryCalendar::Made FactoryCalendar::make(DateValue today)
{
    Made made;
    made.today = std::make_unique<FixedToday>(today.year(), today.month(), today.day());
    made.factory = std::make_unique<DorvexCalendarFactoryFactory>(Dorvex::mainWindowId);
    made.calendar = made.factory->create();
    return made;
}

FactoryCalendar::FactoryCalendar(Made made, DateValue shown, DateRange range)
    : CalendarDriver(*made.calendar)
    , m_today(std::move(made.today))
    , m_factory(std::move(made.factory))
{
    calendar().showDay(shown);
    calendar().setRange(range);
    if (!waitForKeyboard()) {
        calendar().close();
        throw std::runtime_error("the calendar never got the keyboard");
    }
}

FactoryCalendar::~FactoryCalendar()
{
    if (isOpen())
        calendar().close();
    settle();
}

/*
 * Opens a calendar through the program's factory, sets it up and waits for the keyboard before a
 * test may use it, and closes it at the end.
 */
#include "support/FactoryCalendar.h"

#include "picker/Calendar.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "support/GuiHelpers.h"

#include <stdexcept>

FactoryCalendar::FactoryCalendar(DateValue shown, DateRange range, const DayRules& rules, DaySelection::Mode mode,
    std::shared_ptr<const CalendarSystem> system)
    : FactoryCalendar(std::make_unique<DorvexCalendarFactoryFactory>(Dorvex::mainWindowId), shown, range, rules, mode,
        std::move(system))
{
}

// The base is built before m_factory, so create() runs while the parameter still owns the factory;
// only then is it moved into the member.
FactoryCalendar::FactoryCalendar(std::unique_ptr<DorvexCalendarFactoryFactory> factory, DateValue shown, DateRange range,
    const DayRules& rules, DaySelection::Mode mode, std::shared_ptr<const CalendarSystem> system)
    : CalendarDriver(*factory->create())
    , m_factory(std::move(factory))
{
    // As --pick sets them up.
    calendar().setSelectionMode(mode);
    if (system)
        calendar().setCalendarSystem(std::move(system));
    if (!rules.isEmpty())
        calendar().setDayRules(rules);
    calendar().showDay(shown);
    calendar().setRange(range);
    if (!waitForKeyboard()) {
        // The destructor does not run when a constructor throws, so the window is closed here.
        calendar().close();
        throw std::runtime_error("the calendar never got the keyboard");
    }
}

FactoryCalendar::~FactoryCalendar()
{
    // The test may have closed it already.
    if (isOpen())
        calendar().close();
    settle();
}

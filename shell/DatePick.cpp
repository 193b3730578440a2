#include "shell/DatePick.h"

#include "parts/EventConnection.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/DateLocale.h"
#include "platform/Translation.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "shell/Invocation.h"
#include "shell/ShownCalendarSystem.h"

std::optional<DateValue> pickDate(Application& application, const Invocation& invocation)
{
    // Its calendars get the ids the main window's would.
    DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
    Calendar& calendar = *factory.create();
    calendar.setCalendarSystem(shownCalendarSystem(invocation, DateLocale::current().name()));
    // Stepped to with every arrow still enabled; only then are the days narrowed.
    calendar.showDay(invocation.range.clamp(invocation.date.value_or(calendar.todayDate())));
    calendar.setRange(invocation.range);
    if (invocation.weekNumbers)
        calendar.showWeekNumbers();
    if (invocation.prompt)
        calendar.setPrompt(*invocation.prompt);
    // The calendar's own title, in the user's language where it has a catalog, with today
    // as the locale writes a short date.
    calendar.setTitle(invocation.title.value_or(filled(translated("DatePick", "Current Date - %1"),
        { DateLocale::current().shortDate(calendar.todayDate()) })));
    // No owner to stand beside: where the user looks is where the pointer is.
    calendar.centreOnPointerScreen();

    // The chosen day, taken while the calendar still exists: it goes once its window closes.
    std::optional<DateValue> picked;
    EventConnection<std::optional<DateValue>> takeChoice(calendar, Calendar::CalDateSelected, picked,
        [&calendar](std::optional<DateValue>& target, const INotificationEvent&) { target = calendar.chosenDate(); });
    takeChoice.wire();

    application.run(); // until the calendar closes, chosen or not
    return picked;
}

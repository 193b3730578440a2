#include "shell/DatePick.h"

#include "parts/EventConnection.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/DateLocale.h"
#include "platform/Timer.h"
#include "platform/Translation.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "shell/Invocation.h"
#include "shell/ShownCalendarSystem.h"

namespace {

// A calendar from `factory`, set up as the invocation asks.
Calendar& openCalendar(DorvexCalendarFactoryFactory& factory, const Invocation& invocation)
{
    Calendar& calendar = *factory.create();
    calendar.setSelectionMode(invocation.selection, invocation.rangeAcrossClosed);
    calendar.setCalendarSystem(shownCalendarSystem(invocation, DateLocale::current().name()));
    // The days the rules close close first, so the opening day is the nearest open one. It is
    // stepped to with every arrow still enabled; only then are the days narrowed.
    calendar.setDayRules(invocation.dayRules);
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
    if (invocation.withTime)
        calendar.chooseTime(invocation.time.value_or(TimeOfDay::now()), invocation.minuteStep);
    // No owner to stand beside: where the user looks is where the pointer is.
    calendar.centreOnPointerScreen();
    return calendar;
}

} // namespace

PickResult pickDate(Application& application, const Invocation& invocation)
{
    // Its calendars get the ids the main window's would.
    DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
    Calendar& calendar = openCalendar(factory, invocation);

    // The chosen day, taken while the calendar still exists: it goes once its window closes.
    PickResult picked;
    // With a time, the day counts only once both are confirmed; a range or a set once it is
    // complete.
    const NotificationId& chosen = invocation.withTime       ? Calendar::CalTimeChosen
        : invocation.selection != DaySelection::Mode::single ? Calendar::CalDaysChosen
                                                             : Calendar::CalDateSelected;
    EventConnection<PickResult> takeChoice(calendar, chosen, picked,
        [&calendar](PickResult& target, const INotificationEvent&) {
            target.time = calendar.chosenTime();
            target.days = calendar.chosenDays();
            target.day = target.time ? target.time->day() : calendar.chosenDate();
            if (target.time)
                target.days = { target.time->day() };
        });
    takeChoice.wire();

    // Time up: whatever was chosen on the way is dropped, as the close tells the script.
    Timer timeout([&calendar, &picked] {
        picked = PickResult {};
        picked.timedOut = true;
        calendar.close();
    });
    if (invocation.timeout)
        timeout.start(*invocation.timeout);
    // A calendar closed by the user is gone: the timer must not reach it.
    EventConnection<Timer> stopTimeout(
        calendar, IWindow::windowDestroyedId, timeout, [](Timer& timer, const INotificationEvent&) { timer.stop(); });
    stopTimeout.wire();

    application.run(); // until the calendar closes, chosen or not
    return picked;
}

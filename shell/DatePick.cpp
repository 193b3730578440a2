#include "shell/DatePick.h"

#include "parts/EventConnection.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"

namespace {
constexpr int pickedExitCode = 0;
constexpr int noPickExitCode = 1;
} // namespace

int pickDate(Application& application, std::optional<DateValue> day, const std::string& format, std::ostream& out)
{
    // Its calendars get the ids the main window's would.
    DorvexCalendarFactoryFactory factory(Dorvex::mainWindowId);
    Calendar& calendar = *factory.create();
    if (day)
        calendar.showDay(*day);

    // The chosen day, taken while the calendar still exists: it goes once its window closes.
    std::optional<DateValue> picked;
    EventConnection<std::optional<DateValue>> takeChoice(calendar, Calendar::CalDateSelected, picked,
        [&calendar](std::optional<DateValue>& target, const INotificationEvent&) { target = calendar.chosenDate(); });
    takeChoice.wire();

    application.run(); // until the calendar closes, chosen or not
    if (!picked)
        return noPickExitCode;
    out << picked->formatted(format) << '\n' << std::flush;
    return out ? pickedExitCode : noPickExitCode;
}

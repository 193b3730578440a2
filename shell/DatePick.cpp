#include "shell/DatePick.h"

#include "parts/ArgumentConnection.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "shell/DorvexCalendarFactoryFactory.h"

namespace {
// The id the main window would give; its calendars are 15006, as every calendar is.
constexpr unsigned long mainWindowId = 15000;
constexpr int pickedExitCode = 0;
constexpr int noPickExitCode = 1;
} // namespace

int pickDate(Application& application, std::optional<DateValue> day, const std::string& format, std::ostream& out)
{
    DorvexCalendarFactoryFactory factory(mainWindowId);
    Calendar& calendar = *factory.create();
    if (day)
        calendar.showDay(*day);

    // Takes the chosen day as the main window's yyyymmdd field does.
    std::string chosen;
    ArgumentConnection<Calendar, std::string> takeChoice(calendar, Calendar::CalyyyymmddString, chosen,
        &Calendar::calyyyymmddString, [](std::string& target, const std::string& digits) { target = digits; });
    takeChoice.wire();

    application.run(); // until the calendar closes, chosen or not
    const std::optional<DateValue> picked = DateValue::fromText(chosen);
    if (!picked)
        return noPickExitCode;
    out << picked->formatted(format) << '\n' << std::flush;
    return out ? pickedExitCode : noPickExitCode;
}

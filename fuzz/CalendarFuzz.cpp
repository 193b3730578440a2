// Drives the whole program on the offscreen platform with arbitrary user actions: "Select
// Date", closing a calendar, and every input a calendar window takes (support/CalendarInput.h),
// sent as a user makes them. Every input is held to the rule that the date chosen is the date
// shown (support/ChosenIsShownRule.h), and a chosen date reaches the main window. After every
// step each open calendar shows exactly its month (cells outside it blank and disabled, the
// others showing their day and enabled) and is painted; after every run everything an input
// opened is gone again. Some runs are instead a pick of a range or a set (--range,
// --multiple), held besides to what it showed as chosen (support/DaysShownRule.h).
#include "calendar/CalCtrl.h"
#include "core/Clock.h"
#include "core/DateFormats.h"
#include "core/DateRange.h"
#include "core/DateValue.h"
#include "core/IObserver.h"
#include "core/NotifierBase.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/TextField.h"
#include "shell/CalendarVariable.h"
#include "shell/Dorvex.h"
#include "support/CalendarDriver.h"
#include "support/CalendarInput.h"
#include "support/ChosenIsShownRule.h"
#include "support/DaysShownRule.h"
#include "support/FactoryCalendar.h"
#include "support/GridOracle.h"
#include "support/MainWindowDriver.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono;

Application* application = nullptr;
MainWindowDriver* mainWindow = nullptr;

// The calendars whose windows are open: a calendar leaves when its window is destroyed,
// which may happen after the step that released it, and its object may go soon after.
class OpenCalendars final : public IObserver {
public:
    std::vector<Calendar*> calendars;

    void add(Calendar& calendar)
    {
        calendars.push_back(&calendar);
        notifiers.push_back(&calendar); // as the notifier it will be known by
        startWatching(calendar);
    }

protected:
    void dispatchNotificationEvent(const INotificationEvent& event) override
    {
        if (event.notificationId() != IWindow::windowDestroyedId && event.notificationId() != NotifierBase::deletingId)
            return;
        // Matched by notifier address only: the object may already be half destroyed.
        const auto found = std::find(notifiers.begin(), notifiers.end(), &event.notifier());
        if (found == notifiers.end())
            return;
        calendars.erase(calendars.begin() + (found - notifiers.begin()));
        notifiers.erase(found);
        stopWatching(event.notifier());
    }

private:
    std::vector<NotifierBase*> notifiers;
};

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// One input to `calendar`, held to the rule; a chosen date is handed on to the main window.
void work(Calendar& calendar, FuzzedDataProvider& bytes)
{
    const CalendarInput input = CalendarInput::drawn(
        [&bytes](int low, int high) { return bytes.ConsumeIntegralInRange(low, high); });
    CalendarDriver driver(calendar);
    // The main window's calendars offer every supported date.
    ChosenIsShownRule rule(calendar, DateRange());
    rule.expect(driver, input);
    driver.send(input);
    if (const auto broken = rule.check(driver)) {
        std::fprintf(stderr, "after %s: %s\n", input.describe().c_str(), broken->c_str());
        std::abort();
    }
    if (!rule.choices().empty()) {
        const std::optional<DateValue>& chosen = rule.choices().front();
        check(chosen && mainWindow->window().yyyymmddField().text() == chosen->formatted(DateFormats::eightDigits),
            "the main window shows the date chosen");
    }
}

// A pick of a range or a set, as --pick opens one, worked until it ends or the bytes do.
void pickDays(DaySelection::Mode mode, FuzzedDataProvider& bytes)
{
    const auto pick = [&bytes](int low, int high) { return bytes.ConsumeIntegralInRange(low, high); };
    FactoryCalendar calendar(DateValue::today(), DateRange(), mode);
    ChosenIsShownRule chosen(calendar.calendar(), DateRange(), false);
    DaysShownRule days(calendar.calendar(), mode);
    for (int step = 0; step < 48 && bytes.remaining_bytes() > 0 && calendar.isOpen(); ++step) {
        const CalendarInput input = CalendarInput::drawnForDays(pick);
        chosen.expect(calendar, input);
        days.expect(calendar, input);
        calendar.send(input);
        auto broken = chosen.check(calendar);
        if (!broken)
            broken = days.check(calendar, chosen.choices());
        if (broken) {
            std::fprintf(stderr, "after %s: %s\n", input.describe().c_str(), broken->c_str());
            std::abort();
        }
        if (calendar.isOpen()) {
            if (const auto wrong = GridOracle::mismatch(calendar.calendar())) {
                std::fprintf(stderr, "invariant broken: the grid shows its month: %s\n", wrong->c_str());
                std::abort();
            }
            calendar.calendar().widget()->grab(); // the signs painted as the screen would show them
        }
    }
}

// Seconds, not system_clock's nanoseconds: those do not reach back to the year 1000.
std::time_t noonOf(sys_days day)
{
    return static_cast<std::time_t>(day.time_since_epoch().count()) * 86400 + 12 * 3600;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TZ", "UTC", 1);
    tzset();
    application = new Application(*argc, *argv);
    mainWindow = new MainWindowDriver; // kept for every run, as the program keeps it
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t notifiersBefore = NotifierBase::liveCount();
    // Today near either end of the range, or anywhere.
    const sys_days first = sys_days(year(1000) / January / 1);
    const sys_days last = sys_days(year(9999) / December / 31);
    const long span = (last - first).count();
    const long offset = input.ConsumeBool() ? input.ConsumeIntegralInRange<long>(0, span)
                                            : (input.ConsumeBool() ? input.ConsumeIntegralInRange<long>(0, 800)
                                                                   : span - input.ConsumeIntegralInRange<long>(0, 800));
    Clock::setFixedTime(noonOf(first + days(offset)));

    if (const int days = input.ConsumeIntegralInRange(0, 3); days > 0 && !mainWindow->window().calendarVariable().heldPart()) {
        pickDays(days == 1 ? DaySelection::Mode::range : DaySelection::Mode::multiple, input);
        QApplication::processEvents();
        check(NotifierBase::liveCount() == notifiersBefore, "everything a pick of days opened is released");
        Clock::setFixedTime(std::nullopt);
        return 0;
    }

    OpenCalendars open;
    for (int step = 0; step < 48 && input.remaining_bytes() > 0; ++step) {
        Calendar* current = mainWindow->window().calendarVariable().heldPart();
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            if (Calendar* made = mainWindow->clickSelectDate(); made && made != current)
                open.add(*made);
            break;
        case 1:
            if (current)
                current->close();
            break;
        default:
            if (current)
                work(*current, input);
            break;
        }
        for (const Calendar* calendar : open.calendars) {
            if (const auto wrong = GridOracle::mismatch(*calendar)) {
                std::fprintf(stderr, "invariant broken: the grid shows its month: %s\n", wrong->c_str());
                std::abort();
            }
            calendar->widget()->grab(); // painted as the screen would show it
        }
        QApplication::processEvents(); // closed calendars are released here
    }

    for (Calendar* calendar : std::vector(open.calendars))
        calendar->close();
    QApplication::processEvents();
    check(NotifierBase::liveCount() == notifiersBefore, "everything an input opened is released");
    Clock::setFixedTime(std::nullopt);
    return 0;
}

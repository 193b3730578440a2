// Drives the whole program on the offscreen platform with arbitrary user actions: "Select
// Date", the four picture buttons, mouse clicks on any day button, the calendar's keys, wheel
// notches, closing a calendar. After every step each open calendar shows exactly its month
// (cells outside it blank and disabled, the others showing their day and enabled), its
// keyboard stands on a day of that month, and it is painted; a day pressed by mouse or key
// hands on exactly the date it shows; after every input everything the input opened is gone
// again.
#include "calendar/CalCtrl.h"
#include "core/Clock.h"
#include "core/DateFormats.h"
#include "core/IObserver.h"
#include "core/NotifierBase.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/TextField.h"
#include "shell/CalendarVariable.h"
#include "shell/Dorvex.h"
#include "shell/Startup.h"
#include "support/GuiHelpers.h"
#include "support/MonthShape.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using namespace std::chrono;

Application* application = nullptr;
Dorvex* mainWindow = nullptr;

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

void checkShowsItsMonth(const Calendar& calendar)
{
    const DateValue shownDate = calendar.calCtrl().date();
    const MonthShape shape = MonthShape::of(shownDate.year(), shownDate.month());
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        const PushButton& button = calendar.buttonForCell(cell);
        check(button.text() == shape.cellText(cell), "cell text");
        check(button.isEnabled() == shape.contains(cell), "cell enabled exactly when inside the month");
    }
}

// The keyboard's day button in `calendar`'s window; 0 when the keyboard is elsewhere.
int keyboardCell(const Calendar& calendar)
{
    const QWidget* focused = calendar.widget()->focusWidget();
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        if (calendar.buttonForCell(cell).widget() == focused)
            return cell;
    }
    return 0;
}

void checkKeyboardOnADay(const Calendar& calendar)
{
    if (const int cell = keyboardCell(calendar)) {
        const DateValue shownDate = calendar.calCtrl().date();
        check(MonthShape::of(shownDate.year(), shownDate.month()).contains(cell), "the keyboard is on a day of the month");
        check(calendar.buttonForCell(cell).isEnabled(), "the keyboard is on an enabled day");
    }
}

// "YYYYMMDD" of the day `cell` shows, read off the window; empty for a blank cell.
std::string shownDigits(const Calendar& calendar, int cell)
{
    const std::string text = calendar.buttonForCell(cell).text();
    if (text.find_first_not_of(' ') == std::string::npos)
        return {};
    const DateValue shownDate = calendar.calCtrl().date();
    return DateValue(shownDate.month(), std::stoi(text), shownDate.year()).formatted(DateFormats::eightDigits);
}

// A press of the day `cell` shows: the calendar closes exactly when it is enabled, handing on
// that date.
void checkPressed(const Calendar& calendar, bool enabled, const std::string& digits)
{
    check(calendar.isClosed() == enabled, "a day closes the calendar exactly when its button is enabled");
    if (enabled)
        check(mainWindow->yyyymmddField().text() == digits, "the chosen date is the date the pressed cell showed");
}

void pressKey(Calendar& calendar, FuzzedDataProvider& input)
{
    static constexpr std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        { Qt::Key_Left, Qt::NoModifier }, { Qt::Key_Right, Qt::NoModifier }, { Qt::Key_Up, Qt::NoModifier },
        { Qt::Key_Down, Qt::NoModifier }, { Qt::Key_PageUp, Qt::NoModifier }, { Qt::Key_PageDown, Qt::NoModifier },
        { Qt::Key_PageUp, Qt::ShiftModifier }, { Qt::Key_PageDown, Qt::ShiftModifier }, { Qt::Key_Home, Qt::NoModifier },
        { Qt::Key_End, Qt::NoModifier }, { Qt::Key_Tab, Qt::NoModifier }, { Qt::Key_Backtab, Qt::ShiftModifier },
        { Qt::Key_Return, Qt::NoModifier }, { Qt::Key_Space, Qt::NoModifier },
        // A date typed in the grid, the today key and the year's field.
        { Qt::Key_0, Qt::NoModifier }, { Qt::Key_1, Qt::NoModifier }, { Qt::Key_2, Qt::NoModifier },
        { Qt::Key_3, Qt::NoModifier }, { Qt::Key_9, Qt::NoModifier }, { Qt::Key_Minus, Qt::NoModifier },
        { Qt::Key_Period, Qt::NoModifier }, { Qt::Key_Escape, Qt::NoModifier }, { Qt::Key_Home, Qt::ControlModifier },
        { Qt::Key_Y, Qt::AltModifier },
    };
    const auto& [key, modifiers] = keys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(keys) - 1)];
    const int cell = keyboardCell(calendar);
    const bool pressesDay = cell && (key == Qt::Key_Return || key == Qt::Key_Space);
    const bool enabled = pressesDay && calendar.buttonForCell(cell).isEnabled();
    const std::string digits = pressesDay ? shownDigits(calendar, cell) : std::string();
    QWidget* focused = calendar.widget()->focusWidget();
    QTest::keyClick(focused ? focused : calendar.widget(), key, modifiers);
    if (pressesDay)
        checkPressed(calendar, enabled, digits);
}

void wheelNotch(const Calendar& calendar, FuzzedDataProvider& input)
{
    const int units = input.ConsumeBool() ? 120 : -120;
    turnWheel(calendar, units, input.ConsumeBool() ? Qt::ShiftModifier : Qt::NoModifier);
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
    mainWindow = buildMainWindow().release();
    mainWindow->show();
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

    OpenCalendars open;
    for (int step = 0; step < 48 && input.remaining_bytes() > 0; ++step) {
        Calendar* current = mainWindow->calendarVariable().heldPart();
        switch (input.ConsumeIntegralInRange(0, 10)) {
        case 0:
            QTest::mouseClick(mainWindow->selectDateButton().widget(), Qt::LeftButton);
            if (Calendar* made = mainWindow->calendarVariable().heldPart(); made && made != current)
                open.add(*made);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            if (current) {
                const PictureButton* buttons[] = { &current->prevMonthButton(), &current->nextMonthButton(),
                    &current->prevYearButton(), &current->nextYearButton() };
                QTest::mouseClick(buttons[input.ConsumeIntegralInRange(0, 3)]->widget(), Qt::LeftButton);
            }
            break;
        case 5:
        case 6:
            if (current) {
                const int cell = input.ConsumeIntegralInRange(1, CalCtrl::cellCount);
                const PushButton& day = current->buttonForCell(cell);
                const bool enabled = day.isEnabled();
                const std::string digits = shownDigits(*current, cell);
                QTest::mouseClick(day.widget(), Qt::LeftButton);
                checkPressed(*current, enabled, digits);
            }
            break;
        case 7:
            if (current)
                current->close();
            break;
        case 8:
        case 9:
            if (current)
                pressKey(*current, input);
            break;
        case 10:
            if (current)
                wheelNotch(*current, input);
            break;
        }
        for (const Calendar* calendar : open.calendars) {
            checkShowsItsMonth(*calendar);
            checkKeyboardOnADay(*calendar);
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

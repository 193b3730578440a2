#pragma once

#include "support/CalendarDriver.h"

#include <memory>
#include <optional>

class Calendar;
class Dorvex;

// The main window as start-up builds it, shown and with the keyboard (or a throw), worked as
// a user does; closed when the object goes. Select Date opens a calendar, worked through CalendarDriver.
class MainWindowDriver {
public:
    MainWindowDriver();
    ~MainWindowDriver();
    MainWindowDriver(const MainWindowDriver&) = delete;
    MainWindowDriver& operator=(const MainWindowDriver&) = delete;

    Dorvex& window() const { return *m_window; }
    Dorvex* operator->() const { return m_window.get(); }

    // Presses Select Date with the mouse; the calendar the main window then holds, if any.
    Calendar* clickSelectDate();
    // Select Date by a click, or by Enter while it has the keyboard: the calendar it opened
    // (by Enter, once that has the keyboard). Throws when none opened.
    CalendarDriver& selectDate();
    CalendarDriver& selectDateByKeyboard();
    void close();

private:
    CalendarDriver& opened(const char* how, bool withKeyboard);

    std::unique_ptr<Dorvex> m_window;
    std::optional<CalendarDriver> m_calendar;
};

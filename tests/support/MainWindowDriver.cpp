/*
 * Works the main window through simulated mouse and key input and wraps the calendar it opens in a
 * driver. Both ways of selecting a date send their input first, then meet in opened(), which looks
 * up the calendar the window now holds.
 */
#include "support/MainWindowDriver.h"

#include "picker/Calendar.h"
#include "platform/PushButton.h"
#include "shell/CalendarVariable.h"
#include "shell/Dorvex.h"
#include "shell/Startup.h"
#include "support/GuiHelpers.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>
#include <string>

MainWindowDriver::MainWindowDriver()
    : m_window(buildMainWindow())
{
    m_window->show();
    // A window counts as active while a window it belongs to is; wait for the real thing.
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window->widget(); })) {
        // The destructor does not run when the constructor throws, so the window is closed here.
        m_window->close();
        throw std::runtime_error("the main window never got the keyboard");
    }
}

MainWindowDriver::~MainWindowDriver()
{
    close();
    m_window.reset();
    // Deferred deletions still queued run here rather than during whatever test comes next.
    settle();
}

void MainWindowDriver::close()
{
    if (!m_window->isClosed())
        m_window->close();
}

Calendar* MainWindowDriver::clickSelectDate()
{
    click(m_window->selectDateButton());
    return m_window->calendarVariable().heldPart();
}

CalendarDriver& MainWindowDriver::selectDate()
{
    click(m_window->selectDateButton());
    return opened("a click on Select Date", false);
}

CalendarDriver& MainWindowDriver::selectDateByKeyboard()
{
    pressFocused(Qt::Key_Return);
    return opened("Enter", true);
}

CalendarDriver& MainWindowDriver::opened(const char* how, bool withKeyboard)
{
    Calendar* const calendar = m_window->calendarVariable().heldPart();
    if (!calendar)
        throw std::runtime_error(std::string(how) + " opened no calendar");
    // emplace destroys an earlier calendar's driver first, so one is held at a time.
    CalendarDriver& driver = m_calendar.emplace(*calendar);
    if (withKeyboard && !driver.waitForKeyboard())
        throw std::runtime_error(std::string("the calendar ") + how + " opened never got the keyboard");
    return driver;
}

/*
 * Builds calendar windows on request and announces each under newObjectCreatedId to whoever
 * observes the factory. Notification is on from the constructor to the destructor. A new calendar
 * belongs to create() until it is initialised, and from then on to itself, so callers must not
 * delete it.
 */
#include "shell/DorvexCalendarFactoryFactory.h"

#include "picker/Calendar.h"
#include "shell/Startup.h"

#include <memory>

namespace {
constexpr char newObjectCreatedText[] = "DorvexCalendarFactoryFactory::newObjectCreatedId";
constexpr unsigned long calendarIdOffset = 6;
} // namespace

const NotificationId DorvexCalendarFactoryFactory::newObjectCreatedId { newObjectCreatedText };

DorvexCalendarFactoryFactory::DorvexCalendarFactoryFactory(unsigned long windowId)
    : m_windowId(windowId)
{
    enableNotification();
}

DorvexCalendarFactoryFactory::~DorvexCalendarFactoryFactory()
{
    disableNotification();
}

Calendar* DorvexCalendarFactoryFactory::create()
{
    // Settles the size scale before the default frame is asked for and the window is built. Only
    // the first call can find texts still waiting.
    fitCalendarTexts();
    const IRectangle rect = Calendar::defaultFramingSpec();
    const IFrameWindow::Style style = IFrameWindow::defaultStyle();
    const std::string title = Calendar::defaultTitle();
    IWindow* const desktop = IWindow::desktopWindow();
    // Until it is announced, a calendar that fails to initialise is simply deleted.
    auto calendar = std::make_unique<Calendar>(m_windowId + calendarIdOffset, desktop, nullptr, rect, style, title);
    calendar->enableNotification();
    calendar->initializePart();
    if (!m_dayRules.isEmpty())
        calendar->setDayRules(m_dayRules);
    if (m_system)
        calendar->setCalendarSystem(m_system);
    Calendar* const made = calendar.release();
    made->setAutoDeleteObject(true);
    signal(newObjectCreatedId, made);
    return made;
}

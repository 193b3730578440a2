#include "shell/CalendarVariable.h"

#include "picker/Calendar.h"

CalendarVariable::~CalendarVariable()
{
    release();
}

void CalendarVariable::release()
{
    if (!m_heldPart)
        return;
    Calendar* const released = m_heldPart;
    m_heldPart = nullptr;
    stopWatching(*released);
    // Closing releases the calendar once the current event has been handled; deleting it
    // here could pull it from under a notification still running.
    if (deleteOnRelease())
        released->close();
}

CalendarVariable& CalendarVariable::setValue(Calendar* calendar)
{
    if (calendar != m_heldPart) {
        release();
        m_heldPart = calendar;
        if (calendar) {
            calendar->enableNotification();
            startWatching(*calendar);
        }
    }
    signal(NotificationId());
    signal(variableValueId);
    return *this;
}

void CalendarVariable::dispatchNotificationEvent(const INotificationEvent& event)
{
    if (&event.notifier() != m_heldPart)
        return;
    notifyObservers(event);
    const NotificationId id = event.notificationId();
    if (m_heldPart && (id == NotifierBase::deletingId || id == IWindow::windowDestroyedId)) {
        stopWatching(*m_heldPart);
        m_heldPart = nullptr;
    }
}

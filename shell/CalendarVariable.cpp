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
    // A calendar nobody listens to any more would take a choice and lose it, so it closes;
    // after the current event, not inside the notification that released it.
    if (deleteOnRelease())
        released->closeLater();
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

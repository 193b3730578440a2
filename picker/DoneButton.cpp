/*
 * Adds a push button to the calendar and runs the given callback when it is pressed or its key is
 * typed. Both paths check that the button is enabled, so setOn(false) stops the two together.
 */
#include "picker/DoneButton.h"

#include "picker/Calendar.h"
#include "platform/PushButton.h"
#include "platform/Translation.h"

DoneButton::DoneButton(Calendar& calendar, unsigned long idOffset, std::function<void()> onDone)
    : m_button(calendar.addControl<PushButton>(idOffset))
    , m_onDone(std::move(onDone))
{
    m_button.setText(translated("DoneButton", "Done").c_str());
    m_button.setToolTip(translated("DoneButton", "Done") + " (" + translated("DoneButton", "Ctrl+Enter") + ")");
    m_button.setAccessibleDescription(translated("DoneButton", "Ctrl+Enter"));
    m_button.enableNotification();
    m_button.show(true);
    startWatchingFor(m_button, PushButton::buttonPressedId);
}

DoneButton::~DoneButton() { stopWatchingAll(); }

bool DoneButton::keyPressed(const IFrameWindow::KeyPress& key)
{
    if (!isItsKey(key))
        return false;
    if (m_button.isEnabled())
        m_onDone();
    // The key counts as handled even while the button is disabled, so the caller does not pass it
    // on.
    return true;
}

void DoneButton::setOn(bool on) { m_button.enable(on); }

void DoneButton::dispatchNotificationEvent(const INotificationEvent& event)
{
    if (event.notificationId() == PushButton::buttonPressedId && m_button.isEnabled())
        m_onDone();
}

// What the calendar window publishes: its ready signal, and the controller's results under
// its own names, in the controller's order. It hears of every layout before any link does.
#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "picker/GridKeyboard.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"

#include <array>
#include <utility>

namespace {

constexpr char readyText[] = "Calendar::readyId";
constexpr char calDateSelectedText[] = "Calendar::CalDateSelected";
constexpr char calDateStringText[] = "Calendar::CalDateString";
constexpr char calyyyymmddStringText[] = "Calendar::CalyyyymmddString";
constexpr char calDaysChosenText[] = "Calendar::CalDaysChosen";
constexpr char calTimeChosenText[] = "Calendar::CalTimeChosen";

} // namespace

const NotificationId Calendar::readyId { readyText };
const NotificationId Calendar::CalDateSelected { calDateSelectedText };
const NotificationId Calendar::CalDateString { calDateStringText };
const NotificationId Calendar::CalyyyymmddString { calyyyymmddStringText };
const NotificationId Calendar::CalDaysChosen { calDaysChosenText };
const NotificationId Calendar::CalTimeChosen { calTimeChosenText };

std::string Calendar::calDateString() const
{
    return m_calCtrl->selectedDay();
}

std::string Calendar::calyyyymmddString() const
{
    return m_calCtrl->selectedyyyymmddString();
}

std::optional<DateValue> Calendar::chosenDate() const
{
    return m_calCtrl->selectedDate();
}

Calendar& Calendar::initializePart()
{
    startWatching(*m_calCtrl);
    makeConnections();
    signal(readyId);
    return *this;
}

bool Calendar::makeConnections()
{
    enableNotification();
    m_parts.enableNotification();
    // The first copy clears the labels and buttons (the controller's texts are still empty)
    // and puts today's date in the title.
    m_parts.wire();
    // After the links, so an arrow's press has laid the new month out when this window
    // hears of it.
    for (PushButton* arrow : m_controls.arrows())
        startWatchingFor(*arrow, PushButton::buttonPressedId);
    return true;
}

void Calendar::dispatchNotificationEvent(const INotificationEvent& event)
{
    if (event.notificationId() == PushButton::buttonPressedId) {
        m_keyboard->arrowPressed(static_cast<const PushButton&>(event.notifier()));
        return;
    }
    if (&event.notifier() == m_calCtrl) {
        // Every layout begins with "CalCtrl::monthName": the controller stands on the new
        // month's first day before it signals it, and that setter signals even an unchanged
        // name. This window watches the controller before any link does, so it hears of the
        // layout first; it reads only the date, never the cell texts still to come. A name
        // typed into the label signals it too, and merely repeats the same marks.
        if (event.notificationId() == CalCtrl::monthNameId) {
            layoutStarted();
            return;
        }
        // The month is laid out and the window about to show: the grid takes the focus.
        if (event.notificationId() == CalCtrl::calReadyId) {
            m_keyboard->takeFocus();
            m_ready = true;
            return;
        }
    }
    // The controller's results, republished under the window's own names.
    static const std::array<std::pair<const NotificationId*, const NotificationId*>, 3> republished { {
        { &CalCtrl::calDateSelectedId, &CalDateSelected },
        { &CalCtrl::selectedDayId, &CalDateString },
        { &CalCtrl::selectedyyyymmddStringId, &CalyyyymmddString },
    } };
    for (const auto& [incoming, outgoing] : republished) {
        if (event.notificationId() == *incoming && &event.notifier() == m_calCtrl) {
            notifyObservers(INotificationEvent(*outgoing, *this, event.attributeChanged(), event.eventData()));
            return;
        }
    }
}

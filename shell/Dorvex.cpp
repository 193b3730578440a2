#include "shell/Dorvex.h"

#include "calendar/CalCtrl.h"
#include "parts/ArgumentConnection.h"
#include "parts/AttributeConnection.h"
#include "parts/EventConnection.h"
#include "picker/Calendar.h"
#include "platform/Canvas.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "shell/CalendarVariable.h"
#include "shell/DorvexCalendarFactoryFactory.h"

namespace {
constexpr char readyText[] = "Dorvex::readyId";

// Where the frame sits: 30 pixels from the desktop's top and left edges.
constexpr int frameInset = 30;
constexpr ISize frameSize { 381, 239 };

unsigned long effectiveId(unsigned long requested)
{
    return Dorvex::partWindowId ? Dorvex::partWindowId : requested;
}

// Copies one of the held calendar's date texts into a field.
std::unique_ptr<Connection> dateCopy(
    CalendarVariable& variable, NotificationId trigger, TextField& field, std::string (CalCtrl::*text)() const)
{
    return std::make_unique<ArgumentConnection<CalendarVariable, TextField>>(
        variable, trigger, field, [text](CalendarVariable& v) { return (v.heldPart()->calCtrl().*text)(); },
        [](TextField& f, const std::string& date) { f.setText(date.c_str()); });
}
} // namespace

const NotificationId Dorvex::readyId { readyText };

IRectangle Dorvex::defaultFramingSpec()
{
    const int desktopHeight = desktopWindow()->size().height;
    return IRectangle(IPoint { frameInset, desktopHeight - frameInset - frameSize.height }, frameSize);
}

Dorvex::Dorvex(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, Style style,
    const std::string& title)
    : IFrameWindow(effectiveId(windowId), parent, owner, rect, style, title)
{
    partWindowId = effectiveId(windowId);
    m_clientCanvas = std::make_unique<Canvas>(clientWindowId, this, this);
    Canvas* const canvas = m_clientCanvas.get();
    m_dateField = std::make_unique<TextField>(partWindowId + 1, canvas, canvas, IRectangle(13, 77, 166, 82));
    m_yyyymmddField = std::make_unique<TextField>(partWindowId + 2, canvas, canvas, IRectangle(192, 77, 166, 82));
    m_selectDateButton = std::make_unique<PushButton>(partWindowId + 3, canvas, canvas, IRectangle(139, 17, 95, 30));
    m_dateLabel = std::make_unique<StaticText>(partWindowId + 4, canvas, canvas, IRectangle(18, 159, 77, 21));
    m_yyyymmddLabel = std::make_unique<StaticText>(partWindowId + 5, canvas, canvas, IRectangle(197, 159, 79, 21));
    m_calendarVariable = std::make_unique<CalendarVariable>();
    m_calendarFactory = std::make_unique<DorvexCalendarFactoryFactory>(partWindowId);

    m_selectDateConnection = std::make_unique<EventConnection<DorvexCalendarFactoryFactory>>(*m_selectDateButton,
        PushButton::buttonPressedId, *m_calendarFactory, operation::run(&DorvexCalendarFactoryFactory::create));
    // The canvas becomes the owner of whichever calendar the variable holds.
    m_ownerConnection = std::make_unique<AttributeConnection<Canvas, CalendarVariable>>(*canvas, *m_calendarVariable,
        AttributeConnection<Canvas, CalendarVariable>::End {
            {}, [](Canvas& owner, CalendarVariable& v) { v.heldPart()->setOwner(&owner); } },
        AttributeConnection<Canvas, CalendarVariable>::End {});
    m_newCalendarConnection = std::make_unique<EventConnection<CalendarVariable>>(*m_calendarFactory,
        DorvexCalendarFactoryFactory::newObjectCreatedId, *m_calendarVariable,
        [](CalendarVariable& v, const INotificationEvent& event) {
            v.setValue(dynamic_cast<Calendar*>(event.eventData()));
        });
    m_dateConnection = dateCopy(*m_calendarVariable, Calendar::CalDateSelected, *m_dateField, &CalCtrl::selectedDay);
    m_yyyymmddConnection = dateCopy(
        *m_calendarVariable, Calendar::CalyyyymmddString, *m_yyyymmddField, &CalCtrl::selectedyyyymmddString);

    setFocus();
    setClient(canvas);
    m_selectDateButton->setText("Select Date");
    m_dateLabel->setText("MM-DD-YY");
    m_yyyymmddLabel->setText("YYYYMMDD");
}

Dorvex::~Dorvex()
{
    for (Connection* link : connections())
        link->unwire();
    m_selectDateConnection.reset();
    m_ownerConnection.reset();
    m_newCalendarConnection.reset();
    m_dateConnection.reset();
    m_yyyymmddConnection.reset();
    // The canvas goes before the controls it parents; the control objects stay valid
    // until their own turn.
    m_clientCanvas.reset();
    m_dateField.reset();
    m_yyyymmddField.reset();
    m_selectDateButton.reset();
    m_dateLabel.reset();
    m_yyyymmddLabel.reset();
    m_calendarVariable.reset();
    m_calendarFactory.reset();
}

std::array<Connection*, 5> Dorvex::connections() const
{
    return { m_selectDateConnection.get(), m_ownerConnection.get(), m_newCalendarConnection.get(),
        m_dateConnection.get(), m_yyyymmddConnection.get() };
}

Dorvex& Dorvex::initializePart()
{
    makeConnections();
    signal(readyId);
    return *this;
}

bool Dorvex::makeConnections()
{
    for (NotifierBase* part : std::initializer_list<NotifierBase*> { this, m_clientCanvas.get(), m_dateField.get(),
             m_yyyymmddField.get(), m_selectDateButton.get(), m_dateLabel.get(), m_yyyymmddLabel.get(),
             m_calendarVariable.get(), m_calendarFactory.get() })
        part->enableNotification();
    for (Connection* link : connections())
        link->wire();
    m_ownerConnection->synchronize();
    return true;
}

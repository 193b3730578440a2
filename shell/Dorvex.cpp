#include "shell/Dorvex.h"

#include "parts/ArgumentConnection.h"
#include "parts/AttributeConnection.h"
#include "parts/EventConnection.h"
#include "picker/Calendar.h"
#include "core/IException.h"
#include "platform/Canvas.h"
#include "platform/DateLocale.h"
#include "platform/MessageBox.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "platform/Translation.h"
#include "shell/CalendarVariable.h"
#include "shell/DorvexCalendarFactoryFactory.h"

namespace {
constexpr char readyText[] = "Dorvex::readyId";

// Where the frame sits: 30 pixels from the desktop's top and left edges.
constexpr int frameInset = 30;
constexpr ISize frameSize { 381, 239 };
constexpr ISize clientSize { frameSize.width - IFrameWindow::nominalDecorations.left - IFrameWindow::nominalDecorations.right,
    frameSize.height - IFrameWindow::nominalDecorations.top - IFrameWindow::nominalDecorations.bottom };

// The controls, and the texts they show.
constexpr IRectangle dateFieldRect { 13, 77, 166, 82 };
constexpr IRectangle yyyymmddFieldRect { 192, 77, 166, 82 };
constexpr IRectangle selectDateRect { 139, 17, 95, 30 };
constexpr IRectangle dateLabelRect { 18, 159, 77, 21 };
constexpr IRectangle yyyymmddLabelRect { 197, 159, 79, 21 };
constexpr char selectDateText[] = "Select Date";
constexpr char dateCaption[] = "MM-DD-YY";
constexpr char yyyymmddCaption[] = "YYYYMMDD";

// Reads one of the held calendar's date texts.
Dorvex::DateCopy::Argument heldCalendars(std::string (Calendar::*text)() const)
{
    return [text](CalendarVariable& v) { return (v.heldPart()->*text)(); };
}

void showDate(TextField& field, const std::string& date)
{
    field.setText(date.c_str());
}

// The controls as designed where the design grown by the windows' scale fits the screen a
// frame at `frame` opens on; else the spacing gives way to the texts.
SpacingSqueeze squeezeFor(const IRectangle& frame)
{
    const SizeScale scale = IWindow::sizeScale();
    const ISize room = IFrameWindow::clientRoom(frame);
    const ISize grown = scale(clientSize);
    if (grown.width <= room.width && grown.height <= room.height)
        return {};
    return SpacingSqueeze(scale, clientSize, room, FontFit().fit(Dorvex::textsToFit()).needs());
}
} // namespace

const NotificationId Dorvex::readyId { readyText };

std::vector<FontFit::Text> Dorvex::textsToFit()
{
    // The fields' widest dates, the captions, and the button.
    return {
        { selectDateText, selectDateRect, true },
        { dateCaption, dateLabelRect },
        { yyyymmddCaption, yyyymmddLabelRect },
        { "12-31-99", dateFieldRect, true },
        { "99991231", yyyymmddFieldRect, true },
    };
}

std::string Dorvex::calendarFailure(const std::exception& error)
{
    try {
        DateValue::today();
    } catch (const IException& clock) {
        return translated("Dorvex",
                   "Today's date lies outside the dates the calendar can show, 1 January 1000 to 31 December 9999.")
            + "\n\n" + clock.text();
    }
    return filled(translated("Dorvex", "The calendar could not be opened: %1"), { error.what() });
}

IRectangle Dorvex::defaultFramingSpec()
{
    const int desktopHeight = desktopWindow()->size().height;
    return IRectangle(IPoint { frameInset, desktopHeight - frameInset - frameSize.height }, frameSize);
}

Dorvex::Dorvex(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, Style style,
    const std::string& title)
    : Dorvex(windowId, parent, owner, rect, squeezeFor(rect), style, title)
{
}

Dorvex::Dorvex(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect,
    const SpacingSqueeze& squeeze, Style style, const std::string& title)
    : IFrameWindow(classWindowId(partWindowId, windowId), parent, owner,
        squeeze.squeezes() ? withClient(rect, squeeze(clientSize)) : rect, style, title)
{
    partWindowId = classWindowId(partWindowId, windowId);
    Canvas& canvas = m_parts.make<Canvas>(clientWindowId, this, this);
    m_clientCanvas = &canvas;
    m_dateField = &m_parts.make<TextField>(partWindowId + 1, &canvas, &canvas, squeeze(dateFieldRect));
    m_yyyymmddField = &m_parts.make<TextField>(partWindowId + 2, &canvas, &canvas, squeeze(yyyymmddFieldRect));
    m_selectDateButton = &m_parts.make<PushButton>(partWindowId + 3, &canvas, &canvas, squeeze(selectDateRect));
    m_dateLabel = &m_parts.make<StaticText>(partWindowId + 4, &canvas, &canvas, squeeze(dateLabelRect));
    m_yyyymmddLabel = &m_parts.make<StaticText>(partWindowId + 5, &canvas, &canvas, squeeze(yyyymmddLabelRect));
    m_calendarVariable = &m_parts.make<CalendarVariable>();
    m_calendarFactory = &m_parts.make<DorvexCalendarFactoryFactory>(partWindowId);

    // "Select Date" asks the factory for a calendar; the variable takes each new one, and the
    // canvas becomes its owner; its chosen date fills the two fields.
    m_selectDateConnection = &m_parts.link<SelectDateLink>(*m_selectDateButton, PushButton::buttonPressedId,
        *m_calendarFactory, [this](DorvexCalendarFactoryFactory& factory, const INotificationEvent&) {
            try {
                factory.create();
            } catch (const std::exception& error) {
                // Say what failed, rather than open nothing.
                MessageBox(this).inform(calendarFailure(error));
            }
        });
    m_ownerConnection = &m_parts.link<OwnerLink>(canvas, *m_calendarVariable,
        OwnerLink::End { {}, [](Canvas& owner, CalendarVariable& v) { v.heldPart()->setOwner(&owner); } },
        OwnerLink::End {});
    m_newCalendarConnection = &m_parts.link<NewCalendarLink>(*m_calendarFactory,
        DorvexCalendarFactoryFactory::newObjectCreatedId, *m_calendarVariable,
        [](CalendarVariable& v, const INotificationEvent& event) {
            v.setValue(dynamic_cast<Calendar*>(event.eventData()));
        });
    m_dateConnection = &m_parts.link<DateCopy>(*m_calendarVariable, Calendar::CalDateSelected, *m_dateField,
        heldCalendars(&Calendar::calDateString), [this](TextField& field, const std::string& date) {
            showDate(field, date);
            describeChoice();
        });
    m_yyyymmddConnection = &m_parts.link<DateCopy>(*m_calendarVariable, Calendar::CalyyyymmddString,
        *m_yyyymmddField, heldCalendars(&Calendar::calyyyymmddString), showDate);

    setFocus();
    setClient(&canvas);
    m_selectDateButton->setText(selectDateText);
    m_dateLabel->setText(dateCaption);
    m_yyyymmddLabel->setText(yyyymmddCaption);
    // Nothing reads what is typed there; the dates can still be selected and copied.
    m_dateField->setReadOnly();
    m_yyyymmddField->setReadOnly();
    // Each caption names its field for a screen reader.
    m_dateField->setAccessibleName(dateCaption);
    m_dateLabel->setBuddy(*m_dateField);
    m_yyyymmddField->setAccessibleName(yyyymmddCaption);
    m_yyyymmddLabel->setBuddy(*m_yyyymmddField);
    // Enter or Space opens a calendar at once; focus comes back here when it closes.
    m_selectDateButton->setFocus();
}

void Dorvex::describeChoice()
{
    // Said with "Select Date" when the focus comes back to it, as the calendar closes.
    const Calendar* calendar = m_calendarVariable->heldPart();
    if (const auto chosen = calendar ? calendar->chosenDate() : std::nullopt)
        m_selectDateButton->setAccessibleDescription(
            filled(translated("Dorvex", "Chosen: %1"), { DateLocale::current().dayName(*chosen) }));
}

Dorvex::~Dorvex()
{
    m_parts.release();
}

bool Dorvex::keyPressed(const KeyPress& key)
{
    if (key.key != KeyPress::Key::quit)
        return false;
    close();
    return true;
}

Dorvex& Dorvex::initializePart()
{
    makeConnections();
    signal(readyId);
    return *this;
}

bool Dorvex::makeConnections()
{
    enableNotification();
    m_parts.enableNotification();
    // The owner link's first copy does nothing: no calendar is held yet.
    m_parts.wire();
    return true;
}

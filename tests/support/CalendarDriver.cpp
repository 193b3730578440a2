/*
 * Plays user inputs into an open calendar window as Qt events and reads back what the window
 * shows. An input enters through send(), which drops it once the window has closed, brings the
 * window to the front unless a popup is open, and then hands it to a key, wheel or click helper.
 * The readers go the other way, from label and button texts to a month, a year or a date. Both
 * sides rest on m_frame, so isOpen() has to hold before window() or focusedCell() is used. The
 * chosen date is copied as its event arrives, since the calendar may not outlast its window.
 */
#include "support/CalendarDriver.h"

#include "calendar/CalCtrl.h"
#include "core/IException.h"
#include "picker/Calendar.h"
#include "picker/DoneButton.h"
#include "picker/TimeRow.h"
#include "platform/TextField.h"
#include "platform/ChoiceList.h"
#include "platform/ControlGroup.h"
#include "platform/IWindow.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <array>
#include <charconv>

namespace {

// A whole number and nothing else around it but spaces; 0 for anything else.
int numberIn(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return 0;
    // Cannot fail here, as a character other than a space was found above. For " 17 ", first is 1
    // and last is 2, so the parse runs over "17" and must stop at offset 3.
    const std::size_t last = text.find_last_not_of(' ');
    int number = 0;
    const char* const end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Stopping short of the end means trailing text, as in "17a", and a number too large for an
    // int sets the error; both give 0.
    return error == std::errc() && stop == end ? number : 0;
}

std::string trimmed(const std::string& text)
{
    // Text that is empty or all spaces has no first character to find and comes back empty. For "
    // May ", first is 2 and last is 4, so three characters are kept.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

CalendarDriver::CalendarDriver(Calendar& calendar, DateLocale locale)
    : m_calendar(calendar)
    , m_locale(std::move(locale))
    , m_frame(calendar.widget())
{
    m_choiceWatch.onEvent = [this](const INotificationEvent& event) {
        if (event.notificationId() == Calendar::CalDateSelected)
            m_chosen = m_calendar.chosenDate();
    };
    m_choiceWatch.startWatchingFor(calendar, Calendar::CalDateSelected);
}

bool CalendarDriver::isOpen() const
{
    // A QPointer turns null when its widget is destroyed, so the first test guards the second: a
    // hidden window and a deleted one both count as closed.
    return m_frame && m_frame->isVisible();
}

void CalendarDriver::send(const CalendarInput& input)
{
    if (!isOpen())
        return;
    bringToFront();
    using Kind = CalendarInput::Kind;
    switch (input.kind) {
    case Kind::key: pressKey(input.key, input.modifiers); break;
    case Kind::typed:
        for (const char c : input.text) {
            // Checked before each character, because an earlier one may have closed the window,
            // and window() would then go through a null m_frame.
            if (!isOpen())
                return;
            QTest::keyClick(window(), c);
        }
        break;
    case Kind::wheel: turnWheel(input.number, input.modifiers); break;
    case Kind::clickCell: click(placeOf(*m_calendar.controls().buttonForCell(input.number).widget())); break;
    case Kind::clickArrow: {
        // The order is the meaning of the input's number, 0 to 3, and has to match arrowNames in
        // CalendarInput. A number outside it makes at() throw.
        const std::array<const PictureButton*, CalendarInput::arrowCount> arrows { &m_calendar.controls().prevMonthButton(),
            &m_calendar.controls().nextMonthButton(), &m_calendar.controls().prevYearButton(), &m_calendar.controls().nextYearButton() };
        click(placeOf(*arrows.at(static_cast<std::size_t>(input.number))->widget()));
        break;
    }
    // At the label's place, which the date entry or the year's field may cover.
    case Kind::clickMonthName: click(placeOf(*m_calendar.controls().monthLabel().widget())); break;
    case Kind::clickYear: click(placeOf(*m_calendar.controls().yearLabel().widget())); break;
    case Kind::clickListEntry: clickListEntry(input.number); break;
    case Kind::clickTimeField:
    case Kind::clickDone:
        // Without a time row both kinds of click do nothing.
        if (const TimeRow* row = m_calendar.timeRow()) {
            const IWindow& control = input.kind == Kind::clickDone ? static_cast<const IWindow&>(row->doneButton())
                                                                   : static_cast<const IWindow&>(row->field());
            click(placeOf(*control.widget()));
        }
        break;
    }
}

QWindow* CalendarDriver::window() const
{
    return m_frame->windowHandle();
}

QPoint CalendarDriver::placeOf(const QWidget& control) const
{
    // In the frame's coordinates, which is what the mouse events sent to its window need. The
    // control must be a descendant of the frame for mapTo() to work.
    return control.mapTo(m_frame.data(), control.rect().center());
}

void CalendarDriver::bringToFront() const
{
    if (QApplication::activePopupWidget() || QApplication::activeWindow() == m_frame)
        return;
    // The wait's result is dropped: if the window never becomes active, the input is sent all the
    // same.
    m_frame->activateWindow();
    (void)QTest::qWaitFor([this] { return QApplication::activeWindow() == m_frame; });
}

void CalendarDriver::click(QPoint place)
{
    // The press is handled before the release comes, as between a user's two: a press that
    // closes a popup and is handed on to what lies under it is posted.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, place);
    // The press alone may close the window, which leaves nothing to release over.
    if (isOpen())
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, place);
}

void CalendarDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    send({ CalendarInput::Kind::key, key, modifiers });
}

void CalendarDriver::type(const std::string& text)
{
    send({ CalendarInput::Kind::typed, Qt::Key_unknown, Qt::NoModifier, text });
}

bool CalendarDriver::waitForKeyboard() const
{
    if (!isOpen())
        return false;
    // Unlike bringToFront(), this asks for activation even under an open popup, and tells the
    // caller whether it came.
    m_frame->activateWindow();
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == m_frame; });
}

void CalendarDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
}

void CalendarDriver::turnWheel(int notches, Qt::KeyboardModifiers modifiers)
{
    // Spontaneous and through the window, as the platform's: a turn no control takes goes
    // up to the frame, and an open popup takes every turn.
    const QPointF place = placeOf(*m_calendar.controls().buttonForCell(CalendarInput::wheelCell).widget());
    // Qt counts a wheel's angle in eighths of a degree, and a usual notch is 15 degrees, so one
    // notch is 120: 1 gives 120 (up) and -1 gives -120 (down).
    QWheelEvent event(place, m_frame->mapToGlobal(place), QPoint(), QPoint(0, notches * 120), Qt::NoButton, modifiers,
        Qt::NoScrollPhase, false);
    // Sent as QTest sends its mouse events: sendEvent() would mark it as the program's own.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window(), &event);
    QApplication::processEvents();
}

void CalendarDriver::clickListEntry(int entry)
{
    // Null when no popup is open or the popup is not a menu; the click is then dropped, as it is
    // for an entry past the list's end.
    auto* const list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!list || entry >= list->actions().size())
        return;
    // The geometry is in the menu's own coordinates, so the events go to the menu's window and not
    // to the calendar's.
    const QPoint place = list->actionGeometry(list->actions().at(entry)).center();
    QWindow* const listWindow = list->windowHandle();
    QTest::mouseMove(listWindow, place);
    QTest::mousePress(listWindow, Qt::LeftButton, Qt::NoModifier, place);
    // The press may already have closed the list.
    if (list->isVisible())
        QTest::mouseRelease(listWindow, Qt::LeftButton, Qt::NoModifier, place);
    // The choice is told once the list has closed.
    QApplication::processEvents();
}

int CalendarDriver::focusedCell() const
{
    // The frame remembers this widget even while another window has the keyboard, so a cell found
    // here need not have the focus at the moment; focusedButton() asks for that as well.
    const QWidget* const focused = m_frame->focusWidget();
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        if (m_calendar.controls().buttonForCell(cell).widget() == focused)
            return cell;
    }
    return 0;
}

const PushButton* CalendarDriver::focusedButton() const
{
    // The open test comes first because focusedCell() uses m_frame unchecked.
    const int cell = isOpen() ? focusedCell() : 0;
    if (cell == 0 || !m_calendar.controls().buttonForCell(cell).hasFocus())
        return nullptr;
    return &m_calendar.controls().buttonForCell(cell);
}

std::string CalendarDriver::focusedDay() const
{
    const PushButton* const day = focusedButton();
    return day ? day->text() + " " + m_calendar.grid().name() : "no day has the focus";
}

std::string CalendarDriver::focusedDayName() const
{
    const PushButton* const day = focusedButton();
    return day ? day->accessibleName() : "no day has the focus";
}

std::optional<CalendarSystem::Month> CalendarDriver::shownSystemMonth() const
{
    // Null when no other calendar system is set; shownDate() then reads the month through the
    // locale's names instead.
    const CalendarSystem* system = m_calendar.calCtrl().calendarSystem();
    if (!system)
        return std::nullopt;
    const CalendarSystem::Month laidOut = system->monthOf(m_calendar.calCtrl().date());
    // A hidden label matches any text, so it never rules a month out.
    const auto named = [&](const StaticText& label, const std::string& text) {
        return !label.isVisible() || trimmed(label.text()) == trimmed(text);
    };
    // Tries the 29 months from 14 before the one laid out to 14 after it, earliest first, and
    // returns the first that fits both labels.
    for (int away = -14; away <= 14; ++away) {
        try {
            const CalendarSystem::Month month = system->monthsOn(laidOut, away);
            const bool hidden = !m_calendar.controls().monthLabel().isVisible() || !m_calendar.controls().yearLabel().isVisible();
            // With one label hidden, the other could fit several months, such as the same month
            // name a year apart, so just the laid out month is tried. The label still visible has
            // to match it.
            if (hidden && away != 0)
                continue; // a hidden label is read as the month laid out
            if (named(m_calendar.controls().monthLabel(), system->monthName(month))
                && named(m_calendar.controls().yearLabel(), system->yearText(month)))
                return month;
        } catch (const IException&) {
            // past the supported dates
        }
    }
    return std::nullopt;
}

std::optional<DateValue> CalendarDriver::shownDate(int cell) const
{
    if (m_calendar.calCtrl().calendarSystem()) {
        const std::optional<CalendarSystem::Month> month = shownSystemMonth();
        // The digits are turned into ASCII first, since numberIn() reads no others.
        const int day = numberIn(CalendarSystem::asciiDigits(m_calendar.controls().buttonForCell(cell).text()));
        return month ? CalendarSystem::dayOf(*month, day) : std::nullopt;
    }
    const int day = numberIn(m_calendar.controls().buttonForCell(cell).text());
    const int month = shownMonth();
    const int year = shownYear();
    // Month and year are tested before daysInMonth() is called with them, so it gets no month 0. A
    // blank cell reads as day 0 and gives no date, and so does a 31 under a 30-day month.
    if (day < 1 || month == 0 || year < DateValue::minimumYear || year > DateValue::maximumYear
        || day > DateValue::daysInMonth(month, year))
        return std::nullopt;
    return DateValue(month, day, year);
}

PushButton& CalendarDriver::dayButton(DateValue day) const
{
    return m_calendar.controls().buttonForCell(m_calendar.calCtrl().cellOf(day));
}

int CalendarDriver::shownMonth() const
{
    if (!m_calendar.controls().monthLabel().isVisible())
        return m_calendar.calCtrl().date().month();
    // Only a full match with one of the locale's names counts. The index starts at 0, so the
    // twelfth name, at index 11, gives month 12.
    const std::string name = trimmed(m_calendar.controls().monthLabel().text());
    const auto names = m_locale.monthNames();
    for (std::size_t month = 0; month < names.size(); ++month) {
        if (names[month] == name)
            return static_cast<int>(month) + 1;
    }
    return 0;
}

int CalendarDriver::shownYear() const
{
    if (!m_calendar.controls().yearLabel().isVisible())
        return m_calendar.calCtrl().date().year();
    return numberIn(m_calendar.controls().yearLabel().text());
}

QWidget* CalendarDriver::openPopup() const
{
    // Any popup of the application counts, not just one the calendar opened.
    return QApplication::activePopupWidget();
}

bool CalendarDriver::popupCovers(const IWindow& control) const
{
    const QWidget* const popup = openPopup();
    const QWidget* const widget = control.widget();
    // Both sides are in screen coordinates: a popup is a top-level widget, so its geometry already
    // is, and the control's centre is mapped there. Only the centre counts, as that is where
    // click() presses; a popup over just an edge gives false.
    return popup && widget && popup->geometry().contains(widget->mapToGlobal(widget->rect().center()));
}

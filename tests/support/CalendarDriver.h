#pragma once

#include "calendar/CalendarSystem.h"

#include "core/DateValue.h"
#include "platform/DateLocale.h"
#include "support/CalendarInput.h"
#include "support/Recorder.h"

#include <QPoint>
#include <QPointer>

#include <optional>
#include <string>

class Calendar;
class IWindow;
class PushButton;
class QWidget;
class QWindow;

// Works one open calendar window as a user does, and reads it as a user reads it.
//
// Input arrives as the platform hands it on: keys and wheel turns through the window, which
// passes them to the control with the keyboard or under the pointer, and to an open list
// before anything else; clicks at a control's place in the window, so that the press lands
// on whatever lies there by then, and one outside an open list meets the list first. Unless
// a popup is open, the window is brought to the front first, as a user's click on it would.
class CalendarDriver {
public:
    // `calendar` was made under `locale`, which names its months.
    explicit CalendarDriver(Calendar& calendar, DateLocale locale = DateLocale::current());

    // While open: once it has closed, the calendar may be gone.
    Calendar& calendar() const { return m_calendar; }
    // False once the window has closed; the calendar may then be gone too.
    bool isOpen() const;
    // The date chosen, kept past the window's closing; none while none was.
    std::optional<DateValue> chosen() const { return m_chosen; }
    void send(const CalendarInput& input);
    // A key, or each character of `text` as a key, as the window hands them on.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const std::string& text);
    // Brings the window to the front and waits until it has the keyboard; false if it never did.
    bool waitForKeyboard() const;

    // The day button that holds the window's keyboard focus; 0 for none.
    int focusedCell() const;
    // The day with the keyboard as the grid names it ("17 December 2026"), and as a screen
    // reader names it ("Thursday 17 December 2026, today"); "no day has the focus" for none.
    std::string focusedDay() const;
    std::string focusedDayName() const;
    // The date cell `cell` shows, read off the window: the day on the button, the month's
    // name above the grid, the year below it. None for a blank cell, or labels that name no
    // month or year.
    std::optional<DateValue> shownDate(int cell) const;
    // The day button where the grid lays out `day` of the month shown.
    PushButton& dayButton(DateValue day) const;
    // The month the month's name names (1 to 12), and the year the year's label shows; 0
    // when they name none. A label hidden under the date entry or the year's field is read
    // as the month or year the grid lays out, which is what the fields are there to change.
    int shownMonth() const;
    int shownYear() const;
    // In another calendar system: the month the two labels name together, sought among the
    // months around the one laid out; none when they name none of those.
    std::optional<CalendarSystem::Month> shownSystemMonth() const;
    // The list of months or another popup, while open.
    QWidget* openPopup() const;
    // Whether a click on `control` now lands on an open popup that lies over it.
    bool popupCovers(const IWindow& control) const;

private:
    QWindow* window() const;
    QPoint placeOf(const QWidget& control) const;
    void bringToFront() const;
    void click(QPoint place);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
    const PushButton* focusedButton() const;
    void turnWheel(int notches, Qt::KeyboardModifiers modifiers);
    void clickListEntry(int entry);

    Calendar& m_calendar;
    DateLocale m_locale;
    QPointer<QWidget> m_frame;
    Recorder m_choiceWatch;
    std::optional<DateValue> m_chosen;
};

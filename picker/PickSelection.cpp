/*
 * Carries presses, keys and pointer moves into a DaySelection and shows the outcome on the day
 * buttons, in spoken messages and, for a set of days, in a count line. The selection holds the
 * state; after a change to it showSigns() redraws the cells and runs m_onChanged. A range ends
 * through pressed() when the selection reports it finished, a set through the Done button, and
 * both meet in finish(). The count line and Done exist only in multiple mode, so their pointers
 * also tell the modes apart.
 */
#include "picker/PickSelection.h"

#include "calendar/CalCtrl.h"
#include "picker/Calendar.h"
#include "picker/DoneButton.h"
#include "picker/GridKeyboard.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/Translation.h"

#include <string>

namespace {

using Key = IFrameWindow::KeyPress::Key;

// Maps the selection's sign to the button's own enum of the same names; the return after the
// switch serves none.
PushButton::Sign buttonSign(DaySelection::Sign sign)
{
    switch (sign) {
    case DaySelection::Sign::start: return PushButton::Sign::start;
    case DaySelection::Sign::end: return PushButton::Sign::end;
    case DaySelection::Sign::startAndEnd: return PushButton::Sign::startAndEnd;
    case DaySelection::Sign::inBand: return PushButton::Sign::inBand;
    case DaySelection::Sign::chosen: return PushButton::Sign::chosen;
    case DaySelection::Sign::none: break;
    }
    return PushButton::Sign::none;
}

} // namespace

PickSelection::PickSelection(Calendar& calendar, DaySelection::Mode mode, bool acrossClosedDays,
    std::function<void()> onChanged, std::function<void()> onFinished)
    : m_calendar(calendar)
    , m_selection(mode)
    , m_onChanged(std::move(onChanged))
    , m_onFinished(std::move(onFinished))
{
    // The selection keeps this test and asks the calendar each time, so the calendar must outlive
    // it.
    if (!acrossClosedDays)
        m_selection.keepRangesOpen([&calendar](DateValue day) { return calendar.isUnavailable(day); });
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        startWatchingFor(calendar.controls().buttonForCell(cell), PushButton::pointerEnteredId);
        startWatchingFor(calendar.controls().buttonForCell(cell), PushButton::shiftPressedId);
    }
    if (mode == DaySelection::Mode::multiple) {
        calendar.showSelectionRow();
        m_countLine = &calendar.addControl<StaticText>(CalendarLayout::countLineId);
        m_countLine->setForegroundColor(Color::paleGray);
        m_countLine->show(true);
        m_done = std::make_unique<DoneButton>(calendar, CalendarLayout::doneButtonId, [this] { finish(); });
        // The grid's Tab stop, then "Done".
        IWindow::setTabOrder(calendar.controls().nextYearButton(), m_done->button());
        // Needs both the count line and Done, so it comes after the two are made.
        showCount();
    }
    // This also runs m_onChanged, so the callback is called once before the constructor has
    // returned and must not rely on the finished object.
    showSigns();
}

PickSelection::~PickSelection() { stopWatchingAll(); }

// The signs are brought up to date before anything is announced, and finish() comes last, so that
// the callback finds signs, count and messages already settled.
void PickSelection::pressed(DateValue day)
{
    const DaySelection::Press press = m_selection.press(day);
    showSigns();
    if (press == DaySelection::Press::refused)
        m_calendar.announce(translated("PickSelection", "A range cannot run across a day that cannot be chosen."));
    if (m_countLine) {
        showCount();
        m_calendar.announce(countText());
    }
    if (press == DaySelection::Press::finished)
        finish();
}

bool PickSelection::keyPressed(const IFrameWindow::KeyPress& key, bool inGrid, DateValue focused)
{
    // Done comes first because its key must work in multiple mode, which the next test sends away.
    if (m_done && m_done->keyPressed(key))
        return true;
    if (m_selection.mode() != DaySelection::Mode::range)
        return false;
    if (key.key == Key::escape && !key.control && !key.alt) {
        // With no first end to drop, Escape is left unused, so the caller can still give it its
        // other meaning.
        if (!m_selection.dropFirstEnd())
            return false;
        showSigns();
        return true;
    }
    // Shift with a move starts a range on the focused day; the move then carries its other end.
    const bool arrow = key.key == Key::left || key.key == Key::right || key.key == Key::up || key.key == Key::down;
    // Arrows count only while the grid has the keyboard, Home and End wherever it is. The result
    // stays false so that the key still makes its move, and the new focused day then becomes the
    // other end through follow().
    if (key.shift && !key.control && !key.alt && ((arrow && inGrid) || key.key == Key::home || key.key == Key::end)) {
        m_selection.anchorAt(focused);
        showSigns();
    }
    return false;
}

void PickSelection::follow(DateValue day)
{
    // Only a half-made range follows. Before the first end there is nothing to stretch, and after
    // the second the band must stay as it was pressed.
    if (!m_selection.firstEnd() || m_selection.isComplete())
        return;
    m_selection.follow(day);
    showSigns();
}

void PickSelection::monthLaidOut() { showSigns(); }

void PickSelection::dispatchNotificationEvent(const INotificationEvent& event)
{
    if (event.notificationId() == PushButton::shiftPressedId) {
        // Shift+click: the range runs from the focused day to the day clicked.
        if (m_selection.mode() == DaySelection::Mode::range) {
            // Sets only the first end, on the day that had the focus; in multiple mode Shift
            // changes nothing here.
            m_selection.anchorAt(m_calendar.keyboard().focusDate());
            showSigns();
        }
        return;
    }
    if (event.notificationId() != PushButton::pointerEnteredId)
        return;
    const MonthGrid grid = m_calendar.calCtrl().grid();
    // The notification names the button and not its cell, so the cell is found by comparing
    // addresses.
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        PushButton& button = m_calendar.controls().buttonForCell(cell);
        if (&button != &event.notifier())
            continue;
        // A day that cannot be chosen draws no end.
        if (const std::optional<int> day = grid.dayOf(cell); day && button.isEnabled()) {
            if (const std::optional<DateValue> shown = m_calendar.calCtrl().shownDay(*day))
                follow(*shown);
        }
        return;
    }
}

void PickSelection::showSigns()
{
    const MonthGrid grid = m_calendar.calCtrl().grid();
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        const std::optional<int> day = grid.dayOf(cell);
        const std::optional<DateValue> shown = day ? m_calendar.calCtrl().shownDay(*day) : std::nullopt;
        // Cells without a day are set to none as well, since the same buttons serve month after
        // month and would otherwise keep an old sign.
        m_calendar.controls().buttonForCell(cell).setSign(
            shown ? buttonSign(m_selection.signOf(*shown)) : PushButton::Sign::none);
    }
    m_onChanged();
}

std::string PickSelection::countText() const
{
    const int count = m_selection.chosenCount();
    if (count == 0)
        return translated("PickSelection", "No day chosen");
    if (count == 1)
        return translated("PickSelection", "1 day chosen");
    return filled(translated("PickSelection", "%1 days chosen"), { std::to_string(count) });
}

void PickSelection::showCount()
{
    const std::string text = countText();
    m_countLine->setText(text.c_str());
    // Done is on only while at least one day is chosen, so it goes off again when the last one is
    // taken back.
    m_done->setOn(m_selection.chosenCount() > 0);
}

// Each phrase begins with a comma because it is added to the day's name. A range of one day is
// heard as both its start and its end.
std::string PickSelection::spokenSign(DateValue day) const
{
    switch (m_selection.signOf(day)) {
    case DaySelection::Sign::start: return translated("PickSelection", ", start of range");
    case DaySelection::Sign::end: return translated("PickSelection", ", end of range");
    case DaySelection::Sign::startAndEnd:
        return translated("PickSelection", ", start of range") + translated("PickSelection", ", end of range");
    case DaySelection::Sign::inBand: return translated("PickSelection", ", in range");
    case DaySelection::Sign::chosen: return translated("PickSelection", ", chosen");
    case DaySelection::Sign::none: break;
    }
    return {};
}

void PickSelection::finish()
{
    if (m_selection.mode() == DaySelection::Mode::range) {
        // The band is read without a test, so the range must be complete here. In range mode there
        // is no Done button, and pressed() comes here only on Press::finished.
        const auto band = m_selection.band();
        const DateLocale& locale = m_calendar.locale();
        const int length = m_selection.bandLength();
        // A range of length 1 names its day once; a longer one names both ends and the length.
        m_calendar.announce(length == 1
                ? filled(translated("PickSelection", "%1, one day"), { locale.dayName(band->first) })
                : filled(translated("PickSelection", "From %1 to %2, %3 days"),
                    { locale.dayName(band->first), locale.dayName(band->second), std::to_string(length) }));
    } else {
        m_calendar.announce(countText());
    }
    m_onFinished();
}

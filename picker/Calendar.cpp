#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "calendar/CalReset.h"
#include "calendar/CalSelect.h"
#include "picker/CalendarLinks.h"
#include "picker/CalendarPrompt.h"
#include "picker/CalendarSpeech.h"
#include "picker/DateEntry.h"
#include "picker/GregorianDateLine.h"
#include "picker/GridKeyboard.h"
#include "picker/MarkedDays.h"
#include "picker/MonthChooser.h"
#include "picker/PickSelection.h"
#include "picker/RangeLimits.h"
#include "picker/TimeRow.h"
#include "picker/TodayMark.h"
#include "picker/WeekNumberColumn.h"
#include "picker/YearChooser.h"
#include "platform/Canvas.h"
#include "platform/ChoiceList.h"
#include "platform/ControlGroup.h"
#include "platform/FontFit.h"
#include "platform/FrameTitle.h"
#include "platform/NumberField.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"

#include <array>
#include <utility>
#include <vector>

namespace {
namespace Layout = CalendarLayout;

// The geometry of a calendar framed at `frame`, to fit the screen it opens on.
CalendarGeometry geometryFor(const IRectangle& frame, const DateLocale& locale)
{
    constexpr IFrameWindow::Decorations d = IFrameWindow::nominalDecorations;
    CalendarGeometry geometry(ISize { frame.width() - d.left - d.right, frame.height() - d.top - d.bottom });
    const SizeScale scale = IWindow::sizeScale();
    geometry.fitInto(scale, IFrameWindow::clientRoom(frame), [scale, locale] {
        FontFit fit;
        fit.fit(Calendar::textsToFit(locale));
        // And what the late controls show: a typed date, a year being typed, and two lines
        // of what the entry says.
        fit.fit({ { "1985-03-14", Layout::dateEntry, true }, { "9999", Layout::yearField, true },
            { "9999", Layout::entryMessage } });
        std::vector<SpacingSqueeze::Room> texts = fit.needs();
        SpacingSqueeze::Room& message = texts.back();
        message.need = { 0, 2 * message.need.height };
        // The year's field is as high as designed: its arrows stand one over the other.
        SpacingSqueeze::Room& year = texts[texts.size() - 2];
        year.need.height = scale(Layout::yearField.height());
        return texts;
    });
    return geometry;
}
} // namespace

IRectangle Calendar::defaultFramingSpec()
{
    const int desktopHeight = desktopWindow()->size().height;
    return IRectangle(
        IPoint { Layout::frameCornerFromTop.x, desktopHeight - Layout::frameCornerFromTop.y }, Layout::frameSize);
}

Calendar::Calendar(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, Style style,
    const std::string& title)
    : Calendar(windowId, parent, owner, rect, geometryFor(rect, DateLocale::current()), style, title)
{
}

Calendar::Calendar(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect,
    CalendarGeometry geometry, Style style, const std::string& title)
    : IFrameWindow(classWindowId(partWindowId, windowId), parent, owner, withClient(rect, geometry.clientSize()), style,
        title)
    , m_todayDate(DateValue::today())
    , m_locale(DateLocale::current())
    , m_geometry(std::move(geometry))
{
    partWindowId = classWindowId(partWindowId, windowId);
    setRightToLeft(m_locale.isRightToLeft()); // before the controls, which take it over
    m_clientCanvas = &m_parts.make<Canvas>(clientWindowId, this, this);
    m_controls.make(*this);
    m_calCtrl = &m_parts.make<CalCtrl>();
    m_calCtrl->setFirstDayOfWeek(m_locale.firstDayOfWeek()).setMonthNames(m_locale.monthNames());
    m_calReset = &m_parts.make<CalReset>();
    m_calSelect = &m_parts.make<CalSelect>();
    m_frameTitle = &m_parts.make<FrameTitle>(this, "Current Date");
    CalendarLinks(m_parts, *this, m_controls, *m_calCtrl, *m_calReset, *m_calSelect, *m_frameTitle, m_todayDate).make();

    setFocus();
    setClient(m_clientCanvas);
    m_clientCanvas->setBackgroundColor(Color::darkBlue);
    m_controls.showPlaceholders(m_locale, m_geometry.rectOf(1));
    m_range = std::make_unique<RangeLimits>(*this);
    m_keyboard = std::make_unique<GridKeyboard>(*this, *m_range);
    m_marks = std::make_unique<MarkedDays>(*this);
    m_todayMark = std::make_unique<TodayMark>(*this, [this] {
        if (m_speech)
            m_speech->renameDays();
    });
    m_speech = std::make_unique<CalendarSpeech>(*this, *m_todayMark);
    m_dateEntry = std::make_unique<DateEntry>(*this, *m_keyboard, *m_range);
    m_monthChooser = std::make_unique<MonthChooser>(*this, *m_keyboard, *m_range);
    m_yearChooser = std::make_unique<YearChooser>(*this, *m_keyboard, *m_range);
}

Calendar::~Calendar()
{
    stopWatchingAll();
    // The collaborators watch and point into the controls: they go first.
    m_selection.reset();
    m_timeRow.reset();
    m_prompt.reset();
    m_weekNumbers.reset();
    m_yearChooser.reset();
    m_monthChooser.reset();
    m_dateEntry.reset();
    m_speech.reset();
    m_todayMark.reset();
    m_marks.reset();
    m_keyboard.reset();
    m_range.reset();
    m_parts.release();
}

const ControlGroup& Calendar::grid() const { return m_speech->grid(); }
DateRange Calendar::range() const { return m_range->range(); }

StaticText* Calendar::weekNumberLabel(int row) const
{
    return m_weekNumbers ? &m_weekNumbers->label(row) : nullptr;
}

StaticText* Calendar::prompt() const
{
    return m_prompt ? &m_prompt->label() : nullptr;
}

ScrollPane* Calendar::promptPane() const
{
    return m_prompt ? &m_prompt->pane() : nullptr;
}

Calendar& Calendar::showDay(DateValue day)
{
    m_keyboard->goTo(day, GridKeyboard::Follow::focus);
    followFocus();
    return *this;
}

Calendar& Calendar::setCalendarSystem(std::shared_ptr<const CalendarSystem> system)
{
    // The Gregorian calendar stays as it is, unannounced.
    if (!system && !m_calCtrl->calendarSystem())
        return *this;
    const DateValue focused = m_keyboard->focusDate();
    if (system && !m_gregorianLine)
        m_gregorianLine = std::make_unique<GregorianDateLine>(*this);
    if (m_gregorianLine)
        m_gregorianLine->label().show(system != nullptr);
    m_calCtrl->setCalendarSystem(std::move(system));
    m_keyboard->layOutAt(focused);
    followFocus();
    placeControls();
    return *this;
}

Calendar& Calendar::setRange(const DateRange& range)
{
    m_range->setRange(range);
    return *this;
}

Calendar& Calendar::setDayRules(const DayRules& rules)
{
    m_range->setRules(rules);
    m_marks->setMarks(rules.marks);
    // The focused day may have closed: the focus moves to the nearest that can be chosen.
    m_keyboard->goTo(m_keyboard->focusDate(),
        m_keyboard->isInGrid() ? GridKeyboard::Follow::focus : GridKeyboard::Follow::tabStopOnly);
    followFocus();
    m_speech->renameDays();
    return *this;
}

bool Calendar::canChoose(DateValue day) const { return m_range->canChoose(day); }
bool Calendar::isUnavailable(DateValue day) const { return m_range->days().isUnavailable(day); }

Calendar& Calendar::showWeekNumbers()
{
    if (m_weekNumbers)
        return *this;
    m_geometry.showWeekColumn();
    m_weekNumbers = std::make_unique<WeekNumberColumn>(*this);
    placeControls();
    m_weekNumbers->monthLaidOut();
    return *this;
}

Calendar& Calendar::showSelectionRow()
{
    m_geometry.showSelectionRow();
    placeControls();
    return *this;
}

Calendar& Calendar::setPrompt(const std::string& text)
{
    if (!m_prompt)
        m_prompt = std::make_unique<CalendarPrompt>(*this);
    m_prompt->setText(text);
    setAccessibleDescription(text);
    placeControls();
    return *this;
}

Calendar& Calendar::chooseTime(TimeOfDay start, int minuteStep)
{
    if (m_timeRow)
        return *this;
    m_geometry.showTimeRow();
    m_timeRow = std::make_unique<TimeRow>(*this, start, minuteStep, [this] {
        signal(CalTimeChosen);
        close();
    });
    leaveControlEnterToWindow();
    placeControls();
    return *this;
}

std::optional<LocalDateTime> Calendar::chosenTime() const
{
    return m_timeRow ? m_timeRow->chosen() : std::nullopt;
}

void Calendar::placeControls()
{
    // The prompt's lines depend on the width it wraps to, its height on the screen's room.
    m_geometry.setClientRoom(clientRoom().height);
    if (m_prompt)
        m_prompt->measure(m_geometry);
    for (const auto& [id, control] : m_placed)
        control->setRect(m_geometry.rectOf(id));
    if (m_prompt)
        m_prompt->placed();
    setClientSize(m_geometry.clientSize());
}

void Calendar::clientRoomChanged()
{
    if (m_prompt)
        placeControls();
}

void Calendar::layoutStarted()
{
    // A day pressed in the month that was shown chooses nothing in the new one.
    for (PushButton* day : m_controls.dayButtons())
        day->cancelPress();
    m_keyboard->monthLaidOut();
    m_todayMark->monthLaidOut();
    if (m_weekNumbers)
        m_weekNumbers->monthLaidOut();
    m_range->monthLaidOut();
    if (m_selection)
        m_selection->monthLaidOut();
    m_marks->monthLaidOut();
    if (m_gregorianLine)
        m_gregorianLine->follow(m_keyboard->focusDate());
    // A step by the grid's keys is heard in the name of the day that takes the focus; any
    // other is told.
    m_speech->monthLaidOut(m_ready && !m_keyboard->layoutHeardInDayName());
}

void Calendar::assistiveTechnologyStarted()
{
    m_speech->nameDays();
}

bool Calendar::keyPressed(const KeyPress& key)
{
    if (key.key == KeyPress::Key::quit) {
        // Ends the program, as closing the main window does.
        IFrameWindow* const ownerFrame = owner() ? owner()->frame() : nullptr;
        (ownerFrame ? *ownerFrame : static_cast<IFrameWindow&>(*this)).close();
        return true;
    }
    // Ctrl+Enter ends a choice with a time wherever the keyboard is.
    if (m_timeRow && m_timeRow->keyPressed(key))
        return true;
    // An open entry or field takes every key it leaves; closed, each opens by its own.
    if (m_dateEntry->keyPressed(key) || m_yearChooser->keyPressed(key) || m_monthChooser->keyPressed(key)) {
        followFocus();
        return true;
    }
    if (m_selection && m_selection->keyPressed(key, m_keyboard->isInGrid(), m_keyboard->focusDate()))
        return true;
    if (key.key == KeyPress::Key::escape) {
        close();
        return true;
    }
    const bool moved = m_keyboard->keyPressed(key);
    followFocus();
    return moved;
}

void Calendar::wheelTurned(int notches, bool shift)
{
    m_keyboard->wheelTurned(notches, shift);
    followFocus();
}

void Calendar::followFocus()
{
    if (m_gregorianLine)
        m_gregorianLine->follow(m_keyboard->focusDate());
    if (m_selection)
        m_selection->follow(m_keyboard->focusDate());
}

Calendar& Calendar::setSelectionMode(DaySelection::Mode mode, bool rangesCrossClosedDays)
{
    if (m_selection || mode == DaySelection::Mode::single)
        return *this;
    m_selection = std::make_unique<PickSelection>(
        *this, mode, rangesCrossClosedDays, [this] { m_speech->renameDays(); },
        [this] {
            signal(CalDaysChosen);
            close();
        });
    leaveControlEnterToWindow();
    placeControls();
    return *this;
}

void Calendar::leaveControlEnterToWindow()
{
    // Ctrl+Enter is "Done" wherever the keyboard is, and never a press of a day.
    for (PushButton* day : m_controls.dayButtons())
        day->setLeavesControlEnter(true);
    for (PictureButton* arrow : m_controls.arrows())
        arrow->setLeavesControlEnter(true);
}

std::vector<DateValue> Calendar::chosenDays() const
{
    if (m_selection)
        return m_selection->result();
    if (const std::optional<DateValue> day = chosenDate())
        return { *day };
    return {};
}

std::string Calendar::spokenSelection(DateValue day) const
{
    return m_selection ? m_selection->spokenSign(day) : std::string();
}

void Calendar::dayTaken()
{
    if (!m_selection && !m_timeRow) {
        close();
        return;
    }
    // The same day pressed again, in this month or another, is a press again.
    m_calSelect->forgetDay();
    const std::optional<DateValue> day = chosenDate();
    // The controller stands on the day it took; the month's steps count from its first.
    m_calCtrl->firstOfMonth();
    if (!day)
        return;
    if (m_timeRow)
        m_timeRow->dayChosen(*day);
    else
        m_selection->pressed(*day);
}

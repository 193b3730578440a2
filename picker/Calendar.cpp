#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "calendar/CalReset.h"
#include "calendar/CalSelect.h"
#include "core/IException.h"
#include "parts/ArgumentConnection.h"
#include "parts/AttributeConnection.h"
#include "parts/EventConnection.h"
#include "platform/Canvas.h"
#include "platform/ControlGroup.h"
#include "platform/FrameTitle.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char readyText[] = "Calendar::readyId";
constexpr char calDateSelectedText[] = "Calendar::CalDateSelected";
constexpr char calDateStringText[] = "Calendar::CalDateString";
constexpr char calyyyymmddStringText[] = "Calendar::CalyyyymmddString";

// Where the frame sits: its top edge 103 pixels below the top of the desktop.
constexpr IPoint frameCornerFromTop { 45, 423 };
constexpr ISize frameSize { 303, 320 };

// The day grid: 7 columns of buttons, 6 rows from the top; row 6 holds two buttons.
constexpr ISize dayButtonSize { 42, 30 };
constexpr std::array<int, 6> rowY { 201, 170, 139, 108, 78, 47 };

struct GridPlace {
    int row, column;
    constexpr int cell() const { return 7 * (row - 1) + column; }
};

// Day buttons in creation order (dayButton1 first) and the grid place each one takes.
constexpr std::array<GridPlace, Calendar::dayButtonCount> dayButtonPlaces { {
    { 1, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 }, { 1, 6 }, { 1, 7 },
    { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 2, 6 }, { 2, 7 }, { 2, 1 },
    { 3, 1 }, { 3, 3 }, { 3, 5 }, { 3, 4 }, { 3, 6 }, { 3, 7 },
    { 4, 1 }, { 4, 2 }, { 4, 3 }, { 4, 4 }, { 4, 5 }, { 4, 6 }, { 4, 7 },
    { 3, 2 }, { 6, 1 },
    { 5, 2 }, { 5, 3 }, { 5, 4 }, { 5, 5 }, { 5, 6 }, { 5, 7 }, { 5, 1 },
    { 6, 2 },
} };

// The button number (1 to 37) that shows each cell.
constexpr std::array<int, CalCtrl::cellCount + 1> buttonOfCell = [] {
    std::array<int, CalCtrl::cellCount + 1> result {};
    for (int button = 1; button <= Calendar::dayButtonCount; ++button)
        result[static_cast<std::size_t>(dayButtonPlaces[static_cast<std::size_t>(button - 1)].cell())] = button;
    return result;
}();

IRectangle dayButtonRect(GridPlace place)
{
    const int x = dayButtonSize.width * (place.column - 1);
    return IRectangle(IPoint { x, rowY[static_cast<std::size_t>(place.row - 1)] }, dayButtonSize);
}

struct LabelPlace {
    const char* text;
    IRectangle rect;
    Color color;
};

// Sunday first, each centred over its column.
constexpr std::array<LabelPlace, Calendar::weekdayCount> weekdayLabels { {
    { "S", { 15, 236, 12, 16 }, Color::white },
    { "M", { 57, 236, 12, 16 }, Color::white },
    { "T", { 99, 236, 12, 16 }, Color::white },
    { "W", { 141, 236, 12, 16 }, Color::white },
    { "T", { 183, 236, 12, 16 }, Color::white },
    { "F", { 225, 236, 12, 16 }, Color::white },
    { "S", { 267, 236, 12, 16 }, Color::white },
} };
constexpr LabelPlace monthLabelPlace { "Month Name", { 106, 266, 80, 21 }, Color::white };
constexpr LabelPlace yearLabelPlace { "9999", { 129, 14, 37, 21 }, Color::paleGray };

// Window ids are partWindowId plus these offsets; day button n has offset n.
enum IdOffset : unsigned long {
    firstWeekdayLabel = 38,
    monthLabelId = 45,
    yearLabelId,
    prevMonthButtonId,
    nextMonthButtonId,
    prevYearButtonId,
    nextYearButtonId,
};

unsigned long effectiveId(unsigned long requested)
{
    return Calendar::partWindowId ? Calendar::partWindowId : requested;
}

// The cells that can lie outside a month, in the order their links are wired.
std::vector<int> edgeCells()
{
    std::vector<int> cells;
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        if (CalCtrl::canLieOutsideMonth(cell))
            cells.push_back(cell);
    }
    return cells;
}

void showText(IWindow& control, const std::string& text)
{
    control.setText(text.c_str());
}

} // namespace

const NotificationId Calendar::readyId { readyText };
const NotificationId Calendar::CalDateSelected { calDateSelectedText };
const NotificationId Calendar::CalDateString { calDateStringText };
const NotificationId Calendar::CalyyyymmddString { calyyyymmddStringText };

IRectangle Calendar::defaultFramingSpec()
{
    const int desktopHeight = desktopWindow()->size().height;
    return IRectangle(IPoint { frameCornerFromTop.x, desktopHeight - frameCornerFromTop.y }, frameSize);
}

Calendar::Calendar(unsigned long windowId, IWindow* parent, IWindow* owner, const IRectangle& rect, Style style,
    const std::string& title)
    : IFrameWindow(effectiveId(windowId), parent, owner, rect, style, title)
    , m_todayDate(DateValue::today())
    , m_focusDay(m_todayDate.day())
{
    partWindowId = effectiveId(windowId);
    Canvas& canvas = m_parts.make<Canvas>(clientWindowId, this, this);
    m_clientCanvas = &canvas;
    for (int button = 1; button <= dayButtonCount; ++button) {
        m_dayButtons[static_cast<std::size_t>(button - 1)] = makeControl<PushButton>(
            static_cast<unsigned long>(button), dayButtonRect(dayButtonPlaces[static_cast<std::size_t>(button - 1)]));
    }
    for (int label = 1; label <= weekdayCount; ++label) {
        m_weekdayLabels[static_cast<std::size_t>(label - 1)] = makeControl<StaticText>(
            firstWeekdayLabel + static_cast<unsigned long>(label - 1), weekdayLabels[static_cast<std::size_t>(label - 1)].rect);
    }
    m_monthLabel = makeControl<StaticText>(monthLabelId, monthLabelPlace.rect);
    m_yearLabel = makeControl<StaticText>(yearLabelId, yearLabelPlace.rect);
    m_prevMonthButton = makeControl<PictureButton>(prevMonthButtonId, IRectangle(62, 264, 30, 26));
    m_nextMonthButton = makeControl<PictureButton>(nextMonthButtonId, IRectangle(199, 265, 33, 24));
    m_prevYearButton = makeControl<PictureButton>(prevYearButtonId, IRectangle(87, 13, 29, 25));
    m_nextYearButton = makeControl<PictureButton>(nextYearButtonId, IRectangle(175, 13, 29, 25));
    m_calCtrl = &m_parts.make<CalCtrl>();
    m_calReset = &m_parts.make<CalReset>();
    m_calSelect = &m_parts.make<CalSelect>();
    m_frameTitle = &m_parts.make<FrameTitle>(this, "Current Date");
    makeLinks();

    setFocus();
    setClient(&canvas);
    canvas.setBackgroundColor(Color::darkBlue);
    for (int button = 1; button <= dayButtonCount; ++button) {
        showText(dayButton(button), std::to_string(dayButtonPlaces[static_cast<std::size_t>(button - 1)].cell()));
        if (button == 1)
            dayButton(button).setMinimumSize(dayButtonSize);
    }
    for (int label = 1; label <= weekdayCount; ++label) {
        const LabelPlace& place = weekdayLabels[static_cast<std::size_t>(label - 1)];
        weekdayLabel(label).setText(place.text);
        weekdayLabel(label).setForegroundColor(place.color);
    }
    m_monthLabel->setText(monthLabelPlace.text);
    m_monthLabel->setForegroundColor(monthLabelPlace.color);
    m_monthLabel->setCentred();
    m_yearLabel->setText(yearLabelPlace.text);
    m_yearLabel->setForegroundColor(yearLabelPlace.color);
    m_prevMonthButton->setForegroundColor(Color::white);
    m_prevMonthButton->setPicture(PictureButton::previousMonth);
    m_nextMonthButton->setPicture(PictureButton::nextMonth);
    m_prevYearButton->setPicture(PictureButton::previousYear);
    m_nextYearButton->setPicture(PictureButton::nextYear);
    describeControls();
}

Calendar::~Calendar()
{
    stopWatching(*m_calCtrl);
    m_parts.release();
}

std::string Calendar::calDateString() const
{
    return m_calCtrl->selectedDay();
}

std::string Calendar::calyyyymmddString() const
{
    return m_calCtrl->selectedyyyymmddString();
}

template <class Control>
Control* Calendar::makeControl(unsigned long idOffset, const IRectangle& place)
{
    return &m_parts.make<Control>(partWindowId + idOffset, m_clientCanvas, m_clientCanvas, place);
}

PushButton& Calendar::buttonForCell(int cell) const
{
    return dayButton(buttonOfCell.at(static_cast<std::size_t>(cell)));
}

void Calendar::makeLinks()
{
    using operation::run;
    using operation::runWith;
    using ControllerText = AttributeConnection<CalCtrl, IWindow>;
    using DayPress = ArgumentConnection<PushButton, CalSelect>;
    const NotificationId pressed = PushButton::buttonPressedId;
    const NotificationId edited = IWindow::textChangedId;
    // A controller text shown by a control, and copied back when the control's text changes.
    auto textLink = [&](NotificationId changeId, std::string (CalCtrl::*get)() const,
                        CalCtrl& (CalCtrl::*set)(const std::string&), IWindow& control) {
        m_parts.link<ControllerText>(*m_calCtrl, control,
            ControllerText::End { changeId, [get](CalCtrl& c, IWindow& w) { showText(w, (c.*get)()); } },
            ControllerText::End { edited, [set](CalCtrl& c, IWindow& w) { (c.*set)(w.text()); } });
    };
    const std::vector<int> edges = edgeCells();

    // 1 to 3: ready, then the controller lays out today's month; then focus and show.
    m_parts.link<EventConnection<CalCtrl>>(*this, readyId, *m_calCtrl, run(&CalCtrl::setToday));
    m_parts.link<EventConnection<IWindow>>(*m_calCtrl, CalCtrl::calReadyId, *this, run(&IWindow::setFocus));
    m_parts.link<EventConnection<IWindow>>(
        *m_calCtrl, CalCtrl::calReadyId, *this, runWith(&IWindow::show, true));
    // 4, 5: month name and year.
    textLink(CalCtrl::monthNameId, &CalCtrl::monthName, &CalCtrl::setMonthName, *m_monthLabel);
    textLink(CalCtrl::yearStringId, &CalCtrl::yearString, &CalCtrl::setYearString, *m_yearLabel);
    // 6 to 20: a cell outside the month disables its button.
    for (const int cell : edges) {
        m_parts.link<EventConnection<IWindow>>(
            *m_calCtrl, CalCtrl::calDisAId(cell), buttonForCell(cell), run(&IWindow::disable));
    }
    // 21 to 57: link 20 + n shows cell n's text.
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        m_parts.link<ControllerText>(*m_calCtrl, buttonForCell(cell),
            ControllerText::End { CalCtrl::bttnTxtId(cell),
                [cell](CalCtrl& c, IWindow& w) { showText(w, c.bttnTxt(cell)); } },
            ControllerText::End { edited, [cell](CalCtrl& c, IWindow& w) { c.setBttnTxt(cell, w.text()); } });
    }
    // 58 to 72: the reset enables the buttons a layout may have disabled.
    for (const int cell : edges) {
        m_parts.link<EventConnection<IWindow>>(
            *m_calReset, CalReset::resetBttnsId, buttonForCell(cell), runWith(&IWindow::enable, true));
    }
    // 73 to 109: link 110 - n hands the text of cell n's button to calSelect when pressed.
    for (int cell = CalCtrl::cellCount; cell >= 1; --cell) {
        m_parts.link<DayPress>(buttonForCell(cell), pressed, *m_calSelect, &PushButton::text,
            [](CalSelect& s, const std::string& day) { s.setCalSelectedDay(day); });
    }
    // 110, 111: the chosen day goes to the controller, and only then the window closes.
    m_parts.link<ArgumentConnection<CalSelect, CalCtrl>>(*m_calSelect, CalSelect::calSelectedDayId, *m_calCtrl,
        &CalSelect::calSelectedDay, [](CalCtrl& c, const std::string& day) { c.setSelectedDay(day); });
    m_parts.link<EventConnection<IFrameWindow>>(
        *m_calSelect, CalSelect::calSelectedDayId, *this, run(&IFrameWindow::close));
    // 112: today's date in the title bar.
    m_parts.link<AttributeConnection<const DateValue, FrameTitle>>(m_todayDate, *m_frameTitle,
        AttributeConnection<const DateValue, FrameTitle>::End {
            {}, [](const DateValue& date, FrameTitle& title) { title.setViewText(date.asString().c_str()); } },
        AttributeConnection<const DateValue, FrameTitle>::End {});
    // 113 to 120: every picture button re-enables the day buttons before it steps.
    const std::pair<PictureButton*, int (CalCtrl::*)()> navigation[] = {
        { m_prevMonthButton, nullptr }, { m_prevMonthButton, &CalCtrl::prevMonth },
        { m_nextMonthButton, nullptr }, { m_nextMonthButton, &CalCtrl::nextMonth },
        { m_prevYearButton, nullptr }, { m_nextYearButton, nullptr },
        { m_prevYearButton, &CalCtrl::prevYear }, { m_nextYearButton, &CalCtrl::nextYear },
    };
    for (const auto& [button, step] : navigation) {
        if (step)
            m_parts.link<EventConnection<CalCtrl>>(*button, pressed, *m_calCtrl, run(step));
        else
            m_parts.link<EventConnection<CalReset>>(*button, pressed, *m_calReset, run(&CalReset::resetBttns));
    }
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
    return true;
}

void Calendar::describeControls()
{
    struct Arrow {
        PictureButton* button;
        const char* name;
        const char* key;
    };
    const Arrow arrows[] = {
        { m_prevMonthButton, "Previous month", "Page Up" },
        { m_nextMonthButton, "Next month", "Page Down" },
        { m_prevYearButton, "Previous year", "Shift+Page Up" },
        { m_nextYearButton, "Next year", "Shift+Page Down" },
    };
    for (const Arrow& arrow : arrows) {
        arrow.button->setAccessibleName(arrow.name);
        arrow.button->setToolTip(std::string(arrow.name) + " (" + arrow.key + ")");
    }

    // The grid is one Tab stop, on the focused day; Tab runs top to bottom.
    std::vector<IWindow*> days;
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        buttonForCell(cell).setTabStop(false);
        days.push_back(&buttonForCell(cell));
    }
    m_grid = std::make_unique<ControlGroup>(*m_clientCanvas, days);
    std::vector<IWindow*> tabOrder { m_prevMonthButton, m_nextMonthButton };
    tabOrder.insert(tabOrder.end(), days.begin(), days.end());
    tabOrder.insert(tabOrder.end(), { m_prevYearButton, m_nextYearButton });
    for (std::size_t i = 0; i + 1 < tabOrder.size(); ++i)
        IWindow::setTabOrder(*tabOrder[i], *tabOrder[i + 1]);
}

void Calendar::layoutStarted()
{
    const DateValue first = m_calCtrl->date();
    const int length = DateValue::daysInMonth(first.month(), first.year());
    m_focusDay = std::min(m_focusDay, length);
    const int firstCell = m_calCtrl->cellOf(first);
    const int todaysCell = m_calCtrl->cellOf(m_todayDate);
    const int focusCell = firstCell + m_focusDay - 1;
    const std::string monthAndYear = first.monthName() + " " + std::to_string(first.year());
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        PushButton& button = buttonForCell(cell);
        const int day = cell - firstCell + 1;
        const bool inside = day >= 1 && day <= length;
        button.setMarked(cell == todaysCell);
        button.setTabStop(cell == focusCell);
        button.setAccessibleName(inside
                ? DateValue::weekdayName((first.weekdayIndex() + static_cast<unsigned>(day - 1)) % 7) + " "
                    + std::to_string(day) + " " + monthAndYear + (cell == todaysCell ? ", today" : "")
                : std::string());
    }
    m_grid->setName(monthAndYear);
}

DateValue Calendar::focusDate() const
{
    const DateValue first = m_calCtrl->date();
    return DateValue(first.month(), m_focusDay, first.year());
}

PushButton& Calendar::focusButton() const
{
    return buttonForCell(m_calCtrl->cellOf(focusDate()));
}

bool Calendar::gridHasFocus() const
{
    return focusButton().hasFocus();
}

std::optional<DateValue> Calendar::sameDayMonthsAway(int months) const
{
    const DateValue first = m_calCtrl->date();
    const int index = first.year() * 12 + first.month() - 1 + months;
    const int year = index / 12, month = index % 12 + 1;
    if (year < DateValue::minimumYear || year > DateValue::maximumYear)
        return std::nullopt;
    return DateValue(month, std::min(m_focusDay, DateValue::daysInMonth(month, year)), year);
}

Calendar& Calendar::showDay(DateValue day)
{
    moveFocusTo(day);
    return *this;
}

void Calendar::moveFocusTo(DateValue day)
{
    const DateValue first = m_calCtrl->date();
    const int months = (day.year() - first.year()) * 12 + day.month() - first.month();
    // Whole years with the year arrows, the rest with the month arrows.
    PictureButton& yearArrow = months < 0 ? *m_prevYearButton : *m_nextYearButton;
    PictureButton& monthArrow = months < 0 ? *m_prevMonthButton : *m_nextMonthButton;
    for (int i = 0; i < std::abs(months) / 12; ++i)
        yearArrow.click();
    for (int i = 0; i < std::abs(months) % 12; ++i)
        monthArrow.click();
    m_focusDay = day.day(); // the months passed on the way may have been shorter
    PushButton& target = focusButton();
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell)
        buttonForCell(cell).setTabStop(&buttonForCell(cell) == &target);
    target.setFocus();
}

bool Calendar::keyPressed(const KeyPress& key)
{
    using Key = KeyPress::Key;
    const DateValue first = m_calCtrl->date();
    switch (key.key) {
    case Key::escape:
        close();
        return true;
    case Key::quit: {
        // Ends the program, as closing the main window does.
        IFrameWindow* const ownerFrame = owner() ? owner()->frame() : nullptr;
        (ownerFrame ? *ownerFrame : static_cast<IFrameWindow&>(*this)).close();
        return true;
    }
    case Key::pageUp:
    case Key::pageDown:
        // A month, or with Shift a year; nothing past the supported dates.
        if (const auto target = sameDayMonthsAway((key.key == Key::pageUp ? -1 : 1) * (key.shift ? 12 : 1)))
            moveFocusTo(*target);
        return true;
    case Key::home:
        moveFocusTo(first);
        return true;
    case Key::end:
        moveFocusTo(DateValue(first.month(), DateValue::daysInMonth(first.month(), first.year()), first.year()));
        return true;
    default:
        break;
    }
    // The arrows move the grid's focus by a day or a week.
    static constexpr std::pair<Key, int> moves[] = { { Key::left, -1 }, { Key::right, 1 }, { Key::up, -7 },
        { Key::down, 7 } };
    const auto move = std::find_if(std::begin(moves), std::end(moves), [&](const auto& m) { return m.first == key.key; });
    if (move == std::end(moves) || !gridHasFocus())
        return false;
    const int days = move->second;
    DateValue target = focusDate();
    try {
        target.addDays(days);
    } catch (const IException&) {
        return true; // past the first or last supported day: nothing happens
    }
    moveFocusTo(target);
    return true;
}

void Calendar::dispatchNotificationEvent(const INotificationEvent& event)
{
    if (&event.notifier() == m_calCtrl) {
        if (event.notificationId() == CalCtrl::monthNameId) {
            layoutStarted();
            return;
        }
        // The month is laid out and the window about to show: the grid takes the focus.
        if (event.notificationId() == CalCtrl::calReadyId) {
            focusButton().setFocus();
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

#include "picker/CalendarLinks.h"

#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "calendar/CalReset.h"
#include "calendar/CalSelect.h"
#include "parts/ArgumentConnection.h"
#include "parts/AttributeConnection.h"
#include "parts/EventConnection.h"
#include "platform/FrameTitle.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

using operation::run;
using operation::runWith;
using ControllerText = AttributeConnection<CalCtrl, IWindow>;

void showText(IWindow& control, const std::string& text)
{
    control.setText(text.c_str());
}

// A controller text shown by a control, and copied back when the control's text changes.
template <class Get>
ControllerText::End shown(NotificationId changeId, Get get)
{
    return { changeId, [get](CalCtrl& c, IWindow& w) { showText(w, std::invoke(get, c)); } };
}
template <class Set>
ControllerText::End copiedBack(Set set)
{
    return { IWindow::textChangedId, [set](CalCtrl& c, IWindow& w) { std::invoke(set, c, w.text()); } };
}

// The cells that can lie outside a month, in the order their links are wired.
std::vector<int> edgeCells()
{
    std::vector<int> cells;
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        if (MonthGrid::canLieOutsideMonth(cell))
            cells.push_back(cell);
    }
    return cells;
}

} // namespace

CalendarLinks::CalendarLinks(OwnedParts& parts, Calendar& window, const CalendarControls& controls, CalCtrl& calCtrl,
    CalReset& calReset, CalSelect& calSelect, FrameTitle& frameTitle, const DateValue& today)
    : m_parts(parts)
    , m_window(window)
    , m_controls(controls)
    , m_calCtrl(calCtrl)
    , m_calReset(calReset)
    , m_calSelect(calSelect)
    , m_frameTitle(frameTitle)
    , m_todayDate(today)
{
}

void CalendarLinks::make()
{
    makeLayoutLinks();
    makeDayPressLinks();
    makeTitleLink();
    makeNavigationLinks();
}

void CalendarLinks::makeLayoutLinks()
{
    // 1 to 3: ready, then the controller lays out today's month; then focus and show.
    m_parts.link<EventConnection<CalCtrl>>(m_window, Calendar::readyId, m_calCtrl, run(&CalCtrl::setToday));
    m_parts.link<EventConnection<IWindow>>(m_calCtrl, CalCtrl::calReadyId, m_window, run(&IWindow::setFocus));
    m_parts.link<EventConnection<IWindow>>(m_calCtrl, CalCtrl::calReadyId, m_window, runWith(&IWindow::show, true));
    // 4, 5: month name and year.
    m_parts.link<ControllerText>(m_calCtrl, m_controls.monthLabel(), shown(CalCtrl::monthNameId, &CalCtrl::monthName),
        copiedBack(&CalCtrl::setMonthName));
    m_parts.link<ControllerText>(m_calCtrl, m_controls.yearLabel(), shown(CalCtrl::yearStringId, &CalCtrl::yearString),
        copiedBack(&CalCtrl::setYearString));
    // 6 to 20: a cell outside the month disables its button.
    const std::vector<int> edges = edgeCells();
    for (const int cell : edges) {
        m_parts.link<EventConnection<IWindow>>(
            m_calCtrl, CalCtrl::calDisAId(cell), m_controls.buttonForCell(cell), run(&IWindow::disable));
    }
    // 21 to 57: link 20 + n shows cell n's text.
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        m_parts.link<ControllerText>(m_calCtrl, m_controls.buttonForCell(cell),
            shown(CalCtrl::bttnTxtId(cell), [cell](const CalCtrl& c) { return c.bttnTxt(cell); }),
            copiedBack([cell](CalCtrl& c, const std::string& text) { c.setBttnTxt(cell, text); }));
    }
    // 58 to 72: the reset enables the buttons a layout may have disabled.
    for (const int cell : edges) {
        m_parts.link<EventConnection<IWindow>>(
            m_calReset, CalReset::resetBttnsId, m_controls.buttonForCell(cell), runWith(&IWindow::enable, true));
    }
}

void CalendarLinks::makeDayPressLinks()
{
    // 73 to 109: link 110 - n hands the text of cell n's button to calSelect when pressed.
    for (int cell = MonthGrid::cellCount; cell >= 1; --cell) {
        m_parts.link<ArgumentConnection<PushButton, CalSelect>>(m_controls.buttonForCell(cell), PushButton::buttonPressedId,
            m_calSelect, &PushButton::text, [](CalSelect& s, const std::string& day) { s.setCalSelectedDay(day); });
    }
    // 110, 111: the chosen day goes to the controller, and only then the window takes it
    // (alone, it closes; with a range, a set or a time of day, it stays open).
    m_parts.link<ArgumentConnection<CalSelect, CalCtrl>>(m_calSelect, CalSelect::calSelectedDayId, m_calCtrl,
        &CalSelect::calSelectedDay, [](CalCtrl& c, const std::string& day) { c.setSelectedDay(day); });
    m_parts.link<EventConnection<Calendar>>(m_calSelect, CalSelect::calSelectedDayId, m_window, run(&Calendar::dayTaken));
}

void CalendarLinks::makeTitleLink()
{
    // 112: today's date in the title bar, copied once; nothing watches the date.
    using TitleLink = AttributeConnection<const DateValue, FrameTitle>;
    m_parts.link<TitleLink>(m_todayDate, m_frameTitle,
        TitleLink::End { {}, [](const DateValue& date, FrameTitle& title) { title.setViewText(date.asString().c_str()); } },
        TitleLink::End {});
}

void CalendarLinks::makeNavigationLinks()
{
    // 113 to 120: every picture button re-enables the day buttons before it steps.
    // clang-format off
    const std::pair<PictureButton*, int (CalCtrl::*)()> navigation[] = {
        { &m_controls.prevMonthButton(), nullptr }, { &m_controls.prevMonthButton(), &CalCtrl::prevMonth },
        { &m_controls.nextMonthButton(), nullptr }, { &m_controls.nextMonthButton(), &CalCtrl::nextMonth },
        { &m_controls.prevYearButton(), nullptr }, { &m_controls.nextYearButton(), nullptr },
        { &m_controls.prevYearButton(), &CalCtrl::prevYear }, { &m_controls.nextYearButton(), &CalCtrl::nextYear },
    };
    // clang-format on
    for (const auto& [button, step] : navigation) {
        if (step)
            m_parts.link<EventConnection<CalCtrl>>(*button, PushButton::buttonPressedId, m_calCtrl, run(step));
        else
            m_parts.link<EventConnection<CalReset>>(
                *button, PushButton::buttonPressedId, m_calReset, run(&CalReset::resetBttns));
    }
}

// The calendar window's 120 links, wired in this order. Where one notifier has several
// links, this order is the order in which they act.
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

void Calendar::makeLinks()
{
    makeLayoutLinks();
    makeDayPressLinks();
    makeTitleLink();
    makeNavigationLinks();
}

void Calendar::makeLayoutLinks()
{
    // 1 to 3: ready, then the controller lays out today's month; then focus and show.
    m_parts.link<EventConnection<CalCtrl>>(*this, readyId, *m_calCtrl, run(&CalCtrl::setToday));
    m_parts.link<EventConnection<IWindow>>(*m_calCtrl, CalCtrl::calReadyId, *this, run(&IWindow::setFocus));
    m_parts.link<EventConnection<IWindow>>(*m_calCtrl, CalCtrl::calReadyId, *this, runWith(&IWindow::show, true));
    // 4, 5: month name and year.
    m_parts.link<ControllerText>(*m_calCtrl, *m_monthLabel, shown(CalCtrl::monthNameId, &CalCtrl::monthName),
        copiedBack(&CalCtrl::setMonthName));
    m_parts.link<ControllerText>(*m_calCtrl, *m_yearLabel, shown(CalCtrl::yearStringId, &CalCtrl::yearString),
        copiedBack(&CalCtrl::setYearString));
    // 6 to 20: a cell outside the month disables its button.
    const std::vector<int> edges = edgeCells();
    for (const int cell : edges) {
        m_parts.link<EventConnection<IWindow>>(
            *m_calCtrl, CalCtrl::calDisAId(cell), buttonForCell(cell), run(&IWindow::disable));
    }
    // 21 to 57: link 20 + n shows cell n's text.
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        m_parts.link<ControllerText>(*m_calCtrl, buttonForCell(cell),
            shown(CalCtrl::bttnTxtId(cell), [cell](const CalCtrl& c) { return c.bttnTxt(cell); }),
            copiedBack([cell](CalCtrl& c, const std::string& text) { c.setBttnTxt(cell, text); }));
    }
    // 58 to 72: the reset enables the buttons a layout may have disabled.
    for (const int cell : edges) {
        m_parts.link<EventConnection<IWindow>>(
            *m_calReset, CalReset::resetBttnsId, buttonForCell(cell), runWith(&IWindow::enable, true));
    }
}

void Calendar::makeDayPressLinks()
{
    // 73 to 109: link 110 - n hands the text of cell n's button to calSelect when pressed.
    for (int cell = MonthGrid::cellCount; cell >= 1; --cell) {
        m_parts.link<ArgumentConnection<PushButton, CalSelect>>(buttonForCell(cell), PushButton::buttonPressedId,
            *m_calSelect, &PushButton::text, [](CalSelect& s, const std::string& day) { s.setCalSelectedDay(day); });
    }
    // 110, 111: the chosen day goes to the controller, and only then the window closes.
    m_parts.link<ArgumentConnection<CalSelect, CalCtrl>>(*m_calSelect, CalSelect::calSelectedDayId, *m_calCtrl,
        &CalSelect::calSelectedDay, [](CalCtrl& c, const std::string& day) { c.setSelectedDay(day); });
    m_parts.link<EventConnection<IFrameWindow>>(
        *m_calSelect, CalSelect::calSelectedDayId, *this, run(&IFrameWindow::close));
}

void Calendar::makeTitleLink()
{
    // 112: today's date in the title bar, copied once; nothing watches the date.
    using TitleLink = AttributeConnection<const DateValue, FrameTitle>;
    m_parts.link<TitleLink>(m_todayDate, *m_frameTitle,
        TitleLink::End { {}, [](const DateValue& date, FrameTitle& title) { title.setViewText(date.asString().c_str()); } },
        TitleLink::End {});
}

void Calendar::makeNavigationLinks()
{
    // 113 to 120: every picture button re-enables the day buttons before it steps.
    // clang-format off
    const std::pair<PictureButton*, int (CalCtrl::*)()> navigation[] = {
        { m_prevMonthButton, nullptr }, { m_prevMonthButton, &CalCtrl::prevMonth },
        { m_nextMonthButton, nullptr }, { m_nextMonthButton, &CalCtrl::nextMonth },
        { m_prevYearButton, nullptr }, { m_nextYearButton, nullptr },
        { m_prevYearButton, &CalCtrl::prevYear }, { m_nextYearButton, &CalCtrl::nextYear },
    };
    // clang-format on
    for (const auto& [button, step] : navigation) {
        if (step)
            m_parts.link<EventConnection<CalCtrl>>(*button, PushButton::buttonPressedId, *m_calCtrl, run(step));
        else
            m_parts.link<EventConnection<CalReset>>(
                *button, PushButton::buttonPressedId, *m_calReset, run(&CalReset::resetBttns));
    }
}

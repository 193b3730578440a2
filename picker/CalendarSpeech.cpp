/*
 * Keeps the accessible names of the arrows, the day grid and its cells in step with the month on
 * show. The constructor names the arrows and gathers the day buttons into one group, once; each
 * layout then goes through monthLaidOut, which renames the group and passes on to the days. Names
 * are read from the controller's current date and grid, so the controller must already stand on
 * the new month when these methods run.
 */
#include "picker/CalendarSpeech.h"

#include "calendar/CalCtrl.h"
#include "picker/Calendar.h"
#include "picker/MarkedDays.h"
#include "picker/TodayMark.h"
#include "platform/Application.h"
#include "platform/ControlGroup.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/Translation.h"

#include <string>
#include <vector>

CalendarSpeech::CalendarSpeech(Calendar& calendar, const TodayMark& today)
    : m_calendar(calendar)
    , m_today(today)
{
    describeArrows();
    std::vector<IWindow*> days;
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell)
        days.push_back(&calendar.controls().buttonForCell(cell));
    // The group holds every cell, blank ones too, so it outlasts a change of month: only its name
    // is set again.
    m_grid = std::make_unique<ControlGroup>(calendar.clientCanvas(), days);
    m_grid->setDescription(translated("Calendar",
        "Type a date to go to it. Alt+M: the list of months. Alt+Y: the year. Ctrl+Home: today."));
}

CalendarSpeech::~CalendarSpeech() = default;

void CalendarSpeech::describeArrows()
{
    struct Arrow {
        PictureButton* button;
        const char* name;
        const char* key;
    };
    const Arrow arrows[] = {
        { &m_calendar.controls().prevMonthButton(), toTranslate("Calendar", "Previous month"), toTranslate("Calendar", "Page Up") },
        { &m_calendar.controls().nextMonthButton(), toTranslate("Calendar", "Next month"), toTranslate("Calendar", "Page Down") },
        { &m_calendar.controls().prevYearButton(), toTranslate("Calendar", "Previous year"),
            toTranslate("Calendar", "Shift+Page Up") },
        { &m_calendar.controls().nextYearButton(), toTranslate("Calendar", "Next year"),
            toTranslate("Calendar", "Shift+Page Down") },
    };
    // The table holds untranslated text, and each entry is translated here. The key goes into the
    // tooltip alone, as in "Previous month (Page Up)", while the accessible name stays "Previous
    // month".
    for (const Arrow& arrow : arrows) {
        const std::string name = translated("Calendar", arrow.name);
        arrow.button->setAccessibleName(name);
        arrow.button->setToolTip(name + " (" + translated("Calendar", arrow.key) + ")");
    }
}

void CalendarSpeech::monthLaidOut(bool announce)
{
    const CalCtrl& controller = m_calendar.calCtrl();
    // Null when no other calendar system is shown; the locale then words the month and year
    // itself.
    const CalendarSystem* system = controller.calendarSystem();
    const std::string shownMonth = system
        ? system->monthName(system->monthOf(controller.date())) + " " + system->yearText(system->monthOf(controller.date()))
        : m_calendar.locale().monthAndYear(controller.date());
    m_grid->setName(shownMonth);
    if (announce)
        m_calendar.announce(shownMonth);
    // The same buttons now stand for other dates, so their old names would be wrong.
    renameDays();
}

void CalendarSpeech::renameDays()
{
    // Thirty-one names cost more than the rest of a layout; only a listener needs them.
    if (Application::assistiveTechnologyListening())
        nameDays();
}

std::string CalendarSpeech::selectionPiece(DateValue day) const
{
    return m_calendar.spokenSelection(day);
}

std::string CalendarSpeech::dayInSystem(DateValue date) const
{
    const CalendarSystem* system = m_calendar.calCtrl().calendarSystem();
    return system ? system->formatted(date, "EEEE d MMMM y G") : m_calendar.locale().dayName(date);
}

std::string CalendarSpeech::gregorianDay(DateValue date) const
{
    // In another system the Gregorian date is heard too: it is what the script gets.
    return m_calendar.calCtrl().calendarSystem() ? ", " + m_calendar.locale().dayName(date) : std::string();
}

void CalendarSpeech::nameDays()
{
    // In the calendar's own locale, with ", today" on today; blank cells have no name.
    const std::string today = translated("Calendar", ", today");
    const MonthGrid grid = m_calendar.calCtrl().grid();
    for (int cell = 1; cell <= MonthGrid::cellCount; ++cell) {
        const std::optional<int> day = grid.dayOf(cell);
        if (!day) {
            // Cleared rather than skipped, as the cell may have held a day in the month shown
            // before.
            m_calendar.controls().buttonForCell(cell).setAccessibleName({});
            continue;
        }
        const std::optional<DateValue> shown = m_calendar.calCtrl().shownDay(*day);
        if (!shown) { // another system's day outside the supported dates
            m_calendar.controls().buttonForCell(cell).setAccessibleName({});
            continue;
        }
        const DateValue date = *shown;
        // Each piece after the date brings its own leading comma or is empty, so they join without
        // separators: a closed day with one note reads "Friday 25 December 2026, Christmas Day,
        // unavailable".
        m_calendar.controls().buttonForCell(cell).setAccessibleName(
            dayInSystem(date) + (date == m_today.day() ? today : "") + gregorianDay(date) + dayRulesPiece(date)
            + selectionPiece(date));
    }
}

// The day's notes come first, in the order they are kept, then the unavailable mark; a day with
// neither gives an empty string.
std::string CalendarSpeech::dayRulesPiece(DateValue day) const
{
    std::string piece;
    for (const std::string& note : m_calendar.markedDays().notesOf(day))
        piece += ", " + note;
    if (m_calendar.isUnavailable(day))
        piece += translated("Calendar", ", unavailable");
    return piece;
}

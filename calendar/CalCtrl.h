#pragma once

#include "calendar/CalendarSystem.h"
#include "calendar/MonthGrid.h"
#include "core/DateValue.h"
#include "core/NotificationId.h"
#include "parts/Part.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

// The calendar's brain, without any window: holds a date, lays its month out into the 37
// cells of its MonthGrid (from the first day of the week: Sunday unless told otherwise),
// publishes the month name and year, steps months and years, and turns a chosen day into
// two date texts.
class CalCtrl : public Part<CalCtrl> {
public:
    static constexpr int cellCount = MonthGrid::cellCount;
    // Cells that can lie outside the shown month; cells 7 to 28 always hold a day.
    static constexpr int lastLeadingCell = MonthGrid::lastLeadingCell;
    static constexpr int firstTrailingCell = MonthGrid::firstTrailingCell;
    // Month names are centred in this many columns.
    static constexpr int monthNameWidth = 9;

    static const NotificationId readyId;
    static const NotificationId monthNameId;
    static const NotificationId yearStringId;
    static const NotificationId calReadyId;
    static const NotificationId calDateSelectedId;
    static const NotificationId selectedDayId;
    static const NotificationId selectedyyyymmddStringId;
    // "CalCtrl::bttnTxt1" to "CalCtrl::bttnTxt37".
    static NotificationId bttnTxtId(int cell);
    // "CalCtrl::calDisA1" to "calDisA6" and "calDisA29" to "calDisA37"; null for other cells.
    static NotificationId calDisAId(int cell);
    static bool canLieOutsideMonth(int cell) { return MonthGrid::canLieOutsideMonth(cell); }

    using MonthNames = std::array<std::string, 12>;

    // The date starts as today; nothing is signalled and notification stays off.
    CalCtrl();

    // What the next layout uses: the weekday of the grid's first column (any first day
    // fits: at most six cells before the 1st, 31 days), and the names it publishes for
    // January to December (English unless told otherwise).
    CalCtrl& setFirstDayOfWeek(std::chrono::weekday first);
    std::chrono::weekday firstDayOfWeek() const { return m_firstDayOfWeek; }
    CalCtrl& setMonthNames(const MonthNames& names);
    // The calendar system whose months the next layouts show, with its names and digits;
    // none for the Gregorian calendar and the names above.
    CalCtrl& setCalendarSystem(std::shared_ptr<const CalendarSystem> system);
    const CalendarSystem* calendarSystem() const { return m_system.get(); }

    // `name` centred in monthNameWidth columns, as the controller publishes it.
    static std::string centredMonthName(const std::string& name);
    std::string monthName() const { return m_monthName; }
    // Always signals, even for an unchanged name; stores the name centred in nine columns.
    CalCtrl& setMonthName(const std::string& name);
    std::string yearString() const { return m_yearString; }
    CalCtrl& setYearString(const std::string& year);
    // `cell` runs from 1 to 37.
    std::string bttnTxt(int cell) const { return m_bttnTxt.at(static_cast<std::size_t>(cell - 1)); }
    CalCtrl& setBttnTxt(int cell, const std::string& text);

    // Navigation. A step that would leave the supported dates keeps the date, lays the
    // same month out again and throws IException.
    int setToday();
    // Lays out `day`'s month in one go, as setToday() lays out today's, whatever the
    // distance; signals no calReady.
    int setDate(DateValue day);
    int prevMonth();
    int prevYear();
    int nextMonth();
    int nextYear();
    int fillMonth();
    int firstOfMonth();

    // The setter takes a day number of the shown month as text (read like strtol, base
    // 10); text that names no day of that month throws IException and changes nothing. The
    // getter gives the chosen date in the short form "MM-DD-YY".
    std::string selectedDay() const { return m_selectedDay; }
    CalCtrl& setSelectedDay(const std::string& dayNumber);
    std::string selectedyyyymmddString() const { return m_selectedyyyymmddString; }
    CalCtrl& setSelectedyyyymmddString(const std::string& text);
    // The chosen date as a value; set with selectedDay, before any of its signals.
    std::optional<DateValue> selectedDate() const { return m_selectedDate; }

    // The date the controller stands on: the first of the shown month after a layout (in
    // another system, its first supported day).
    DateValue date() const { return m_date; }
    // Day number `dayNumber` of the shown month; nothing for a number it has not, or a day
    // outside the supported dates.
    std::optional<DateValue> shownDay(int dayNumber) const;
    // The number `day` has in its month, in the shown system.
    int dayNumberOf(DateValue day) const;
    // How the month the controller stands on falls into the grid.
    MonthGrid grid() const;
    // The cell that shows `day` in the month the controller stands on; 0 for another month.
    int cellOf(DateValue day) const { return grid().cellOf(day); }

private:
    template <class Move>
    int step(Move move);

    // The first supported day of `month`, where the controller stands on it.
    static DateValue firstShownDay(const CalendarSystem::Month& month);

    std::chrono::weekday m_firstDayOfWeek { std::chrono::Sunday };
    std::shared_ptr<const CalendarSystem> m_system;
    MonthNames m_monthNames;
    std::string m_monthName;
    std::string m_yearString;
    std::string m_selectedDay;
    std::string m_selectedyyyymmddString;
    DateValue m_date;
    std::optional<DateValue> m_selectedDate;
    std::array<std::string, cellCount> m_bttnTxt;
};

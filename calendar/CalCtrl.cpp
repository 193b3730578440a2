/*
 * Keeps one date, m_date, and publishes its month as a name, a year and 37 cell texts, each stored
 * before its signal so that an observer reads the new value. A navigation call moves m_date and
 * then runs fillMonth(), which first has firstOfMonth() pull the date back to the month's first
 * shown day and only then asks grid() where the days fall. With a calendar system set, months and
 * days come from it; otherwise they follow Gregorian day arithmetic. setSelectedDay() reads a day
 * number against the month m_date stands in.
 */
#include "calendar/CalCtrl.h"

#include "core/DateFormats.h"
#include "core/IException.h"
#include "core/MessageText.h"
#include "core/NumberedIds.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr char readyText[] = "CalCtrl::readyId";
constexpr char monthNameText[] = "CalCtrl::monthName";
constexpr char yearStringText[] = "CalCtrl::yearString";
constexpr char calReadyText[] = "CalCtrl::calReady";
constexpr char calDateSelectedText[] = "CalCtrl::calDateSelected";
constexpr char selectedDayText[] = "CalCtrl::selectedDay";
constexpr char selectedyyyymmddText[] = "CalCtrl::selectedyyyymmddString";

// A " " marks a cell outside the month, so the button keeps its height and shows nothing.
const std::string blankCell = " ";
} // namespace

const NotificationId CalCtrl::readyId { readyText };
const NotificationId CalCtrl::monthNameId { monthNameText };
const NotificationId CalCtrl::yearStringId { yearStringText };
const NotificationId CalCtrl::calReadyId { calReadyText };
const NotificationId CalCtrl::calDateSelectedId { calDateSelectedText };
const NotificationId CalCtrl::selectedDayId { selectedDayText };
const NotificationId CalCtrl::selectedyyyymmddStringId { selectedyyyymmddText };

NotificationId CalCtrl::bttnTxtId(int cell)
{
    static const NumberedIds ids("CalCtrl::bttnTxt", 1, cellCount);
    return ids[cell];
}

NotificationId CalCtrl::calDisAId(int cell)
{
    static const NumberedIds ids("CalCtrl::calDisA", 1, cellCount);
    return canLieOutsideMonth(cell) ? ids[cell] : NotificationId();
}

// The cell texts start empty, so the first Gregorian layout finds all 37 changed and signals each
// of them.
CalCtrl::CalCtrl()
    : m_date(DateValue::today())
{
    for (int month = 1; month <= 12; ++month)
        m_monthNames.at(static_cast<std::size_t>(month - 1)) = DateValue::monthName(month);
}

CalCtrl& CalCtrl::setFirstDayOfWeek(std::chrono::weekday first)
{
    m_firstDayOfWeek = first;
    return *this;
}

CalCtrl& CalCtrl::setMonthNames(const MonthNames& names)
{
    m_monthNames = names;
    return *this;
}

// Null goes back to the Gregorian calendar. grid() and shownDay() follow the new system at once,
// while the published texts stay as they were until the next layout.
CalCtrl& CalCtrl::setCalendarSystem(std::shared_ptr<const CalendarSystem> system)
{
    m_system = std::move(system);
    return *this;
}

// A month that straddles the edge of the supported dates starts at its first supported day; one
// wholly outside throws, before the caller has assigned m_date.
DateValue CalCtrl::firstShownDay(const CalendarSystem::Month& month)
{
    for (int day = 1; day <= month.length; ++day) {
        if (const std::optional<DateValue> shown = CalendarSystem::dayOf(month, day))
            return *shown;
    }
    throw IException(filled(translated("DateValue", "The year %1 is outside the supported dates, 01-01-1000 to 12-31-9999."),
        { std::to_string(month.year) }));
}

MonthGrid CalCtrl::grid() const
{
    if (!m_system)
        return MonthGrid(m_date, m_firstDayOfWeek);
    const CalendarSystem::Month month = m_system->monthOf(m_date);
    // 2440588 is the Julian day number of 1970-01-01, where sys_days counts from: 2440619 gives
    // 31, which is 1970-02-01.
    return MonthGrid(std::chrono::sys_days(std::chrono::days(month.firstJulianDay - 2440588)), month.length,
        m_firstDayOfWeek);
}

std::optional<DateValue> CalCtrl::shownDay(int dayNumber) const
{
    if (m_system)
        return CalendarSystem::dayOf(m_system->monthOf(m_date), dayNumber);
    if (dayNumber < 1 || dayNumber > DateValue::daysInMonth(m_date.month(), m_date.year()))
        return std::nullopt;
    return DateValue(m_date.month(), dayNumber, m_date.year());
}

int CalCtrl::dayNumberOf(DateValue day) const { return m_system ? m_system->dayNumberOf(day) : day.day(); }

std::string CalCtrl::centredMonthName(const std::string& name)
{
    // "May" gets (9 - 3) / 2 = 3 spaces in front and "September" none; a longer name would give a
    // negative count, hence the max() below.
    const int padding = (monthNameWidth - static_cast<int>(name.size())) / 2;
    return std::string(static_cast<std::size_t>(std::max(padding, 0)), ' ') + name;
}

CalCtrl& CalCtrl::setMonthName(const std::string& name)
{
    m_monthName = centredMonthName(name);
    signal(monthNameId);
    return *this;
}

CalCtrl& CalCtrl::setYearString(const std::string& year)
{
    if (year != m_yearString) {
        m_yearString = year;
        signal(yearStringId);
    }
    return *this;
}

CalCtrl& CalCtrl::setBttnTxt(int cell, const std::string& text)
{
    std::string& current = m_bttnTxt.at(static_cast<std::size_t>(cell - 1));
    // Cells that keep their text stay silent, which spares their observers work on each step. A
    // cell outside 1 to 37 has already thrown in at().
    if (text != current) {
        current = text;
        signal(bttnTxtId(cell));
    }
    return *this;
}

template <class Move>
int CalCtrl::step(Move move)
{
    try {
        move();
    } catch (const IException&) {
        // The date did not move; lay the month out again so that the cells outside it,
        // re-enabled before the step, are disabled once more.
        fillMonth();
        throw;
    }
    return fillMonth();
}

int CalCtrl::setToday()
{
    m_date = DateValue::today();
    fillMonth();
    signal(calReadyId);
    return 0;
}

int CalCtrl::setDate(DateValue day)
{
    m_date = day;
    return fillMonth();
}

int CalCtrl::prevMonth()
{
    if (m_system)
        return step([this] { m_date = firstShownDay(m_system->monthsOn(m_system->monthOf(m_date), -1)); });
    // Counts on m_date being the first of the month, as a layout leaves it: 1 March less one day
    // is the end of February, which fillMonth() pulls back to the 1st.
    return step([this] { m_date.subtractDays(1); });
}

int CalCtrl::prevYear()
{
    if (m_system)
        return step([this] { m_date = firstShownDay(m_system->yearsOn(m_system->monthOf(m_date), -1)); });
    // From the first of a month, 365 days back stays in the same month: 1 March 2025 gives 1 March
    // 2024, and 1 February 2025 gives 2 February 2024. With 366, March would slip into February.
    return step([this] { m_date.subtractDays(365); });
}

int CalCtrl::nextMonth()
{
    if (m_system)
        return step([this] { m_date = firstShownDay(m_system->monthsOn(m_system->monthOf(m_date), 1)); });
    return step([this] { m_date.addDays(DateValue::daysInMonth(m_date.month(), m_date.year())); });
}

int CalCtrl::nextYear()
{
    if (m_system)
        return step([this] { m_date = firstShownDay(m_system->yearsOn(m_system->monthOf(m_date), 1)); });
    // Forward it takes 366: 1 January 2024 plus 365 days is still 31 December 2024, while a day
    // too many only reaches the 2nd, which the layout corrects.
    return step([this] { m_date.addDays(366); });
}

int CalCtrl::firstOfMonth()
{
    if (m_system) {
        const CalendarSystem::Month month = m_system->monthOf(m_date);
        m_date = firstShownDay(month);
        setMonthName(m_system->monthName(month));
        setYearString(m_system->yearText(month));
        return 0;
    }
    m_date = DateValue(m_date.month(), 1, m_date.year());
    setMonthName(m_monthNames.at(static_cast<std::size_t>(m_date.month() - 1)));
    setYearString(std::to_string(m_date.year()));
    return 0;
}

int CalCtrl::fillMonth()
{
    firstOfMonth();
    const MonthGrid shown = grid();
    // The blank cells before the month, then those after it from the last, then the days.
    for (int cell = 1; cell <= lastLeadingCell; ++cell) {
        if (cell < shown.firstCell()) {
            // Sent on every layout, even when the cell was blank before, because setBttnTxt()
            // signals nothing for an unchanged text. With Sunday first, May 2026 fills cells 6 to
            // 36, so 1 to 5 and 37 are disabled.
            signal(calDisAId(cell));
            setBttnTxt(cell, blankCell);
        }
    }
    for (int cell = cellCount; cell >= firstTrailingCell; --cell) {
        if (cell > shown.lastCell()) {
            signal(calDisAId(cell));
            setBttnTxt(cell, blankCell);
        }
    }
    for (int day = 1; day <= shown.length(); ++day) {
        if (!m_system)
            setBttnTxt(shown.cellOf(day), std::to_string(day));
        else // A day outside the supported dates is shown as none.
            setBttnTxt(shown.cellOf(day), shownDay(day) ? m_system->number(day) : blankCell);
    }
    return 0;
}

CalCtrl& CalCtrl::setSelectedDay(const std::string& dayNumber)
{
    // Only a day of the shown month is a choice: a blank cell's text, or a number past the
    // month, would otherwise count on from its first day into another month.
    // Another system's digits are read as the numbers they are.
    const std::string ascii = m_system ? CalendarSystem::asciiDigits(dayNumber) : dayNumber;
    const char* const text = ascii.c_str();
    char* end = nullptr;
    const long day = std::strtol(text, &end, 10);
    // `end == text` means no digits were read, as for a blank cell. The range is checked on the
    // long, before the cast to int; shownDay() then turns down a 31 in a month of 30 days.
    const std::optional<DateValue> chosen
        = end == text || day < 1 || day > 31 ? std::nullopt : shownDay(static_cast<int>(day));
    if (!chosen) {
        throw IException(filled(translated("CalCtrl", "%1 is no day of the month shown, %2."),
            { quotedForMessage(dayNumber), m_date.formatted(DateFormats::isoMonth) }));
    }
    const DateValue selected = *chosen;

    // From here until the next layout m_date is the chosen day, not the first of the month. The
    // eight-digit text changes last, so observers of the first two signals still read the previous
    // one and should use selectedDate().
    m_date = selected;
    m_selectedDate = selected;
    m_selectedDay = m_date.asString();
    signal(selectedDayId);
    signal(calDateSelectedId);
    setSelectedyyyymmddString(m_date.formatted(DateFormats::eightDigits));
    return *this;
}

CalCtrl& CalCtrl::setSelectedyyyymmddString(const std::string& text)
{
    m_selectedyyyymmddString = text;
    // Signals even for an unchanged text, so choosing the same day twice is reported twice.
    signal(selectedyyyymmddStringId);
    return *this;
}

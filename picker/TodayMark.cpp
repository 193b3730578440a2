/*
 * Keeps the sign for today on the right day button, both when a month is laid out and when the
 * date changes while the calendar is open. watch() compares the date and sets the timer for its
 * own next run.
 */
#include "picker/TodayMark.h"

#include "calendar/CalCtrl.h"
#include "core/Clock.h"
#include "core/IException.h"
#include "picker/Calendar.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"

#include <algorithm>
#include <chrono>

TodayMark::TodayMark(Calendar& calendar, std::function<void()> onNewDay)
    : m_calendar(calendar)
    , m_onNewDay(std::move(onNewDay))
    , m_day(calendar.todayDate())
    , m_watch(std::make_unique<Timer>([this] { watch(); }))
{
    watch();
}

TodayMark::~TodayMark() = default;

void TodayMark::monthLaidOut()
{
    const int cell = m_calendar.calCtrl().cellOf(m_day);
    // Cell 0 means that today is not in the month shown; m_cell remembers which button to clear.
    if (cell == m_cell)
        return;
    if (m_cell)
        m_calendar.controls().buttonForCell(m_cell).setMarked(false);
    if (cell)
        m_calendar.controls().buttonForCell(cell).setMarked(true);
    m_cell = cell;
}

void TodayMark::watch()
{
    try {
        if (const DateValue today = DateValue::today(); today != m_day) {
            m_day = today;
            monthLaidOut(); // the same month: only the mark moves
            m_onNewDay();
        }
    } catch (const IException&) {
        // A clock outside the calendar's dates: the mark stays where it was.
    }
    constexpr auto lookAgainWithin = std::chrono::minutes(1);
    // Set after the catch, so a failed look does not end the watch. At 23:59:40 the wait is 21
    // seconds, just past midnight; at noon it is one minute, which also notices a changed clock.
    m_watch->start(
        std::min<std::chrono::milliseconds>(Clock::untilLocalMidnight() + std::chrono::seconds(1), lookAgainWithin));
}

/*
 * Keeps one text and signals when a different one is stored.
 */
#include "calendar/CalSelect.h"

namespace {
constexpr char readyText[] = "CalSelect::readyId";
constexpr char calSelectedDayText[] = "CalSelect::calSelectedDay";
} // namespace

const NotificationId CalSelect::readyId { readyText };
const NotificationId CalSelect::calSelectedDayId { calSelectedDayText };

CalSelect& CalSelect::forgetDay()
{
    m_calSelectedDay.clear();
    return *this;
}

CalSelect& CalSelect::setCalSelectedDay(const std::string& day)
{
    if (day != m_calSelectedDay) {
        // Stored before the signal, so a receiver that asks calSelectedDay() during it gets the
        // new text.
        m_calSelectedDay = day;
        signal(calSelectedDayId);
    }
    return *this;
}

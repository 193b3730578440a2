#pragma once

#include "core/NotificationId.h"
#include "parts/Part.h"

#include <string>

// Relays the text of the day button pressed last.
class CalSelect : public Part<CalSelect> {
public:
    static const NotificationId readyId;
    static const NotificationId calSelectedDayId;

    std::string calSelectedDay() const { return m_calSelectedDay; }
    // Compare-first: an unchanged text signals nothing.
    CalSelect& setCalSelectedDay(const std::string& day);
    // Forgets the last text without a signal, so that the same day pressed again signals:
    // a pick of more than one press counts every press.
    CalSelect& forgetDay();

private:
    std::string m_calSelectedDay;
};

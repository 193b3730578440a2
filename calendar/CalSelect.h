#pragma once

#include "platform/NotificationId.h"
#include "platform/NotifierBase.h"

#include <string>

// Relays the text of the day button pressed last.
class CalSelect : public NotifierBase {
public:
    static const NotificationId readyId;
    static const NotificationId calSelectedDayId;

    CalSelect& initializePart();
    bool makeConnections();

    std::string calSelectedDay() const { return m_calSelectedDay; }
    // Compare-first: an unchanged text signals nothing.
    CalSelect& setCalSelectedDay(const std::string& day);

private:
    std::string m_calSelectedDay;
};

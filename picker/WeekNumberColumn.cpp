/*
 * Fills the labels beside the month grid with week numbers. The constructor adds the labels to the
 * calendar once; monthLaidOut() only rewrites their texts from the controller's current month, so
 * it has to run after the controller has moved.
 */
#include "picker/WeekNumberColumn.h"

#include "calendar/CalCtrl.h"
#include "calendar/WeekNumbers.h"
#include "picker/Calendar.h"
#include "platform/StaticText.h"
#include "platform/Translation.h"

#include <string>

WeekNumberColumn::WeekNumberColumn(Calendar& calendar)
    : m_calendar(calendar)
{
    for (int row = 1; row <= rowCount; ++row) {
        // Row 1 gets firstWeekNumberId itself and row 6 that id plus 5, so these ids must stay
        // consecutive.
        StaticText& label
            = calendar.addControl<StaticText>(CalendarLayout::firstWeekNumberId + static_cast<unsigned long>(row - 1));
        label.setCentred();
        label.setForegroundColor(Color::paleGray);
        m_labels.at(static_cast<std::size_t>(row - 1)) = &label;
    }
}

void WeekNumberColumn::monthLaidOut()
{
    const CalCtrl& controller = m_calendar.calCtrl();
    const auto weeks = controller.calendarSystem() ? WeekNumbers::ofRows(controller.grid())
                                                   : WeekNumbers::ofRows(controller.date(), controller.firstDayOfWeek());
    for (std::size_t row = 0; row < weeks.size(); ++row) {
        StaticText& label = *m_labels.at(row);
        // A row without a week blanks text and accessible name alike, so no number from the month
        // before stays behind.
        const std::string number = weeks.at(row) ? std::to_string(*weeks.at(row)) : std::string();
        label.setText(number.c_str());
        label.setAccessibleName(number.empty() ? std::string() : filled(translated("Calendar", "week %1"), { number }));
    }
}

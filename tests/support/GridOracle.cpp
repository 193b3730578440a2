/*
 * Reads a calendar window's cells, enabled states and year label through its controls and hands
 * them to the header's template, which does the comparing.
 */
#include "support/GridOracle.h"

#include "picker/Calendar.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"

std::optional<std::string> GridOracle::mismatch(const Calendar& calendar, DateValue shown)
{
    const CalCtrl& controller = calendar.calCtrl();
    const StaticText& year = calendar.controls().yearLabel();
    return mismatch(
        controller.date(), shown, controller.firstDayOfWeek(),
        [&calendar](int cell) { return calendar.controls().buttonForCell(cell).text(); },
        [&calendar](int cell) { return std::optional<bool>(calendar.controls().buttonForCell(cell).isEnabled()); },
        year.isVisible() ? std::optional<std::string>(year.text()) : std::nullopt);
}

std::optional<std::string> GridOracle::mismatch(const Calendar& calendar)
{
    // With the shown day taken from the controller, the layout check fails only when that day is
    // not the 1st.
    return mismatch(calendar, calendar.calCtrl().date());
}

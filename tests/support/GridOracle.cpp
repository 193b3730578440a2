#include "support/GridOracle.h"

#include "calendar/CalCtrl.h"
#include "core/DateFormats.h"
#include "picker/Calendar.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "support/MonthShape.h"

std::optional<std::string> GridOracle::mismatch(const Calendar& calendar, DateValue shown)
{
    const CalCtrl& controller = calendar.calCtrl();
    const DateValue first(shown.month(), 1, shown.year());
    if (controller.date() != first)
        return "the controller holds " + controller.date().formatted(DateFormats::isoDate) + ", not " + first.formatted(DateFormats::isoDate);
    const MonthShape shape = MonthShape::of(shown.year(), shown.month(), controller.firstDayOfWeek());
    for (int cell = 1; cell <= CalCtrl::cellCount; ++cell) {
        const PushButton& button = calendar.buttonForCell(cell);
        if (button.text() != shape.cellText(cell))
            return "cell " + std::to_string(cell) + " shows \"" + button.text() + "\", not \"" + shape.cellText(cell) + "\"";
        if (button.isEnabled() != shape.contains(cell))
            return "cell " + std::to_string(cell) + (shape.contains(cell) ? " is disabled" : " is enabled")
                + " with \"" + button.text() + "\"";
    }
    const std::string year = std::to_string(shown.year());
    if (calendar.yearLabel().isVisible() && calendar.yearLabel().text() != year)
        return "the year's label reads \"" + calendar.yearLabel().text() + "\", not " + year;
    return std::nullopt;
}

std::optional<std::string> GridOracle::mismatch(const Calendar& calendar)
{
    return mismatch(calendar, calendar.calCtrl().date());
}

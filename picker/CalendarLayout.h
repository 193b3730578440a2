#pragma once

#include "calendar/MonthGrid.h"
#include "core/Color.h"
#include "core/IRectangle.h"

#include <array>
#include <cstddef>
#include <string>

// Where every control of the calendar window sits, and what it first shows; the window
// builds itself from these tables in creation order. Rectangles are measured from the
// bottom left of the client area.
namespace CalendarLayout {
// A button for each cell of the month's grid, a head for each column.
constexpr int dayButtonCount = MonthGrid::cellCount;
constexpr int weekdayCount = MonthGrid::columnCount;
constexpr int cellCount = MonthGrid::cellCount;

// The frame's top edge lies 103 pixels below the top of the desktop.
constexpr IPoint frameCornerFromTop { 45, 423 };
constexpr ISize frameSize { 303, 320 };

// Seven columns of day buttons, six rows from the top; row 6 holds two buttons.
constexpr ISize dayButtonSize { 42, 30 };
constexpr std::array<int, MonthGrid::rowCount> rowY { 201, 170, 139, 108, 78, 47 };

struct GridPlace {
    int row, column;
    constexpr int cell() const { return MonthGrid::cellAt(row, column); }
};

// Day buttons in creation order (dayButton1 first) and the grid place each one takes.
// Kept as laid out by hand.
// clang-format off
constexpr std::array<GridPlace, dayButtonCount> dayButtonPlaces { {
    { 1, 1 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 }, { 1, 6 }, { 1, 7 },
    { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 2, 6 }, { 2, 7 }, { 2, 1 },
    { 3, 1 }, { 3, 3 }, { 3, 5 }, { 3, 4 }, { 3, 6 }, { 3, 7 },
    { 4, 1 }, { 4, 2 }, { 4, 3 }, { 4, 4 }, { 4, 5 }, { 4, 6 }, { 4, 7 },
    { 3, 2 }, { 6, 1 },
    { 5, 2 }, { 5, 3 }, { 5, 4 }, { 5, 5 }, { 5, 6 }, { 5, 7 }, { 5, 1 },
    { 6, 2 },
} };
// clang-format on

constexpr GridPlace placeOfButton(int button) { return dayButtonPlaces[static_cast<std::size_t>(button - 1)]; }

constexpr IRectangle dayButtonRect(int button)
{
    const GridPlace place = placeOfButton(button);
    return IRectangle(IPoint { dayButtonSize.width * (place.column - 1), rowY[static_cast<std::size_t>(place.row - 1)] },
        dayButtonSize);
}

// The button number (1 to 37) that shows each cell; index 0 is unused.
constexpr std::array<int, cellCount + 1> buttonOfCell = [] {
    std::array<int, cellCount + 1> buttons {};
    for (int button = 1; button <= dayButtonCount; ++button)
        buttons[static_cast<std::size_t>(placeOfButton(button).cell())] = button;
    return buttons;
}();

struct LabelPlace {
    const char* text;
    IRectangle rect;
    Color color;
};

// Each centred over its column; the texts are those of the calendar's own locale, Sunday
// first (any other locale heads the columns from its own first day, DateLocale).
constexpr std::array<LabelPlace, weekdayCount> weekdayLabels { {
    { "S", { 15, 236, 12, 16 }, Color::white },
    { "M", { 57, 236, 12, 16 }, Color::white },
    { "T", { 99, 236, 12, 16 }, Color::white },
    { "W", { 141, 236, 12, 16 }, Color::white },
    { "T", { 183, 236, 12, 16 }, Color::white },
    { "F", { 225, 236, 12, 16 }, Color::white },
    { "S", { 267, 236, 12, 16 }, Color::white },
} };
constexpr LabelPlace monthLabel { "Month Name", { 106, 266, 80, 21 }, Color::white };
constexpr LabelPlace yearLabel { "9999", { 129, 14, 37, 21 }, Color::paleGray };

constexpr IRectangle prevMonthButton { 62, 264, 30, 26 };
constexpr IRectangle nextMonthButton { 199, 265, 33, 24 };
constexpr IRectangle prevYearButton { 87, 13, 29, 25 };
constexpr IRectangle nextYearButton { 175, 13, 29, 25 };

// Shown only while in use: the typed date's entry in place of the month name, what it says
// over the weekday heads (two lines), and the year's field in place of the year.
constexpr IRectangle dateEntry { 93, 265, 105, 24 };
constexpr IRectangle entryMessage { 0, 231, 295, 33 };
constexpr IRectangle yearField { 117, 13, 57, 25 };

// With week numbers the grid moves right by a column that holds each row's number.
constexpr int weekColumnWidth = 30;
constexpr IRectangle weekNumberRect(int row)
{
    return IRectangle(IPoint { 2, rowY[static_cast<std::size_t>(row - 1)] }, ISize { 26, dayButtonSize.height });
}
// A prompt lies above the calendar, this far from the client's edges and from the month's row.
constexpr int promptMargin = 8;
// A prompt that scrolls keeps about two lines in view, however little room the screen leaves.
constexpr int promptLeastHeight = 30;

// With a set of days, a row below the year: the count line, then "Done".
constexpr int selectionRowHeight = 32;
constexpr IRectangle countLine { 8, 6, 190, 21 };
constexpr IRectangle doneButton { 207, 4, 80, 26 };
// With a time of day, a row below the year: the time's field and the Done button, and under
// them three lines at most that say what will be printed, or why the time cannot be.
constexpr int timeRowHeight = 82;
constexpr IRectangle timeField { 8, 52, 90, 26 };
constexpr IRectangle timeDoneButton { 205, 52, 82, 26 };
constexpr IRectangle timeMessage { 4, 2, 287, 46 };
// In another calendar system, the focused day's Gregorian date, in the grid's last row beside
// its two cells.
constexpr IRectangle gregorianDate { 88, 51, 204, 21 };

// Window ids are partWindowId plus these offsets; day button n has offset n.
enum IdOffset : unsigned long {
    firstWeekdayLabelId = 38,
    monthLabelId = 45,
    yearLabelId,
    prevMonthButtonId,
    nextMonthButtonId,
    prevYearButtonId,
    nextYearButtonId,
    dateEntryId,
    entryMessageId,
    yearFieldId,
    firstWeekNumberId,
    promptId = firstWeekNumberId + 6,
    promptTextId, // the prompt's lines, within the prompt
    countLineId, // with a set of days: how many are chosen, and "Done"
    doneButtonId,
    timeFieldId, // with a time of day: the time, its "Done" and what will be printed
    timeDoneButtonId,
    timeMessageId,
    gregorianDateId,
};

// The rectangle each control is designed at, by its id offset, the late ones too; the
// prompt's depends on its text and lies outside the table, its lines within it.
constexpr IRectangle designedRect(unsigned long id)
{
    if (id >= 1 && id <= dayButtonCount)
        return dayButtonRect(static_cast<int>(id));
    if (id >= firstWeekdayLabelId && id < firstWeekdayLabelId + weekdayCount)
        return weekdayLabels[id - firstWeekdayLabelId].rect;
    if (id >= firstWeekNumberId && id < promptId)
        return weekNumberRect(static_cast<int>(id - firstWeekNumberId) + 1);
    switch (id) {
    case monthLabelId: return monthLabel.rect;
    case yearLabelId: return yearLabel.rect;
    case prevMonthButtonId: return prevMonthButton;
    case nextMonthButtonId: return nextMonthButton;
    case prevYearButtonId: return prevYearButton;
    case nextYearButtonId: return nextYearButton;
    case dateEntryId: return dateEntry;
    case entryMessageId: return entryMessage;
    case yearFieldId: return yearField;
    case countLineId: return countLine;
    case doneButtonId: return doneButton;
    case timeFieldId: return timeField;
    case timeDoneButtonId: return timeDoneButton;
    case timeMessageId: return timeMessage;
    case gregorianDateId: return gregorianDate;
    default: return {};
    }
}

// The name a control goes by where the program reports the places of its controls: a day
// button by the cell it shows ("cell1" to "cell37"), numbered controls from 1.
inline std::string controlName(unsigned long id)
{
    if (id >= 1 && id <= dayButtonCount)
        return "cell" + std::to_string(placeOfButton(static_cast<int>(id)).cell());
    if (id >= firstWeekdayLabelId && id < firstWeekdayLabelId + weekdayCount)
        return "weekday" + std::to_string(id - firstWeekdayLabelId + 1);
    if (id >= firstWeekNumberId && id < promptId)
        return "weekNumber" + std::to_string(id - firstWeekNumberId + 1);
    switch (id) {
    case monthLabelId: return "monthLabel";
    case yearLabelId: return "yearLabel";
    case prevMonthButtonId: return "prevMonth";
    case nextMonthButtonId: return "nextMonth";
    case prevYearButtonId: return "prevYear";
    case nextYearButtonId: return "nextYear";
    case dateEntryId: return "dateEntry";
    case entryMessageId: return "entryMessage";
    case yearFieldId: return "yearField";
    case promptId: return "prompt";
    case promptTextId: return "promptText";
    case countLineId: return "countLine";
    case doneButtonId: return "done";
    case timeFieldId: return "timeField";
    case timeDoneButtonId: return "timeDone";
    case timeMessageId: return "timeMessage";
    case gregorianDateId: return "gregorianDate";
    default: return "control" + std::to_string(id);
    }
}

constexpr bool inSelectionRow(unsigned long id) { return id == countLineId || id == doneButtonId; }
// Whether the control lies in the week numbers' column rather than right of it.
constexpr bool inWeekColumn(unsigned long id) { return id >= firstWeekNumberId && id < promptId; }
// Whether the control lies in the time's row rather than above it.
constexpr bool inTimeRow(unsigned long id) { return id >= timeFieldId && id <= timeMessageId; }
} // namespace CalendarLayout

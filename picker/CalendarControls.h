#pragma once

#include "picker/CalendarLayout.h"

#include <array>
#include <cstddef>

class Calendar;
class DateLocale;
class PictureButton;
class PushButton;
class StaticText;

// The calendar window's own controls, as its layout table makes them: 37 day buttons, the
// seven weekday heads, the month's name between the month arrows and the year between the
// year arrows. The window owns them; this finds them, by number, by cell or by name.
class CalendarControls {
public:
    // Makes them in creation order, each at its place in `window`'s layout table.
    void make(Calendar& window);
    // What they show until the first layout: the cells' numbers in reading order, the heads
    // of `locale`'s weekdays, the table's month name and year, the arrows' pictures. The first
    // cell never shrinks below `firstCell`, whatever the style's idea of a button's least size.
    void showPlaceholders(const DateLocale& locale, const IRectangle& firstCell);

    // Day buttons are numbered in creation order (1 to 37), which is not the order of the
    // cells they show.
    PushButton& dayButton(int number) const { return *m_dayButtons.at(static_cast<std::size_t>(number - 1)); }
    // The button that shows cell `cell` (1 to 37, row by row, from the first column).
    PushButton& buttonForCell(int cell) const;
    const std::array<PushButton*, CalendarLayout::dayButtonCount>& dayButtons() const { return m_dayButtons; }
    StaticText& weekdayLabel(int number) const { return *m_weekdayLabels.at(static_cast<std::size_t>(number - 1)); }
    StaticText& monthLabel() const { return *m_monthLabel; }
    StaticText& yearLabel() const { return *m_yearLabel; }
    PictureButton& prevMonthButton() const { return *m_prevMonthButton; }
    PictureButton& nextMonthButton() const { return *m_nextMonthButton; }
    PictureButton& prevYearButton() const { return *m_prevYearButton; }
    PictureButton& nextYearButton() const { return *m_nextYearButton; }
    // The four arrows: previous and next month, previous and next year.
    std::array<PictureButton*, 4> arrows() const
    {
        return { m_prevMonthButton, m_nextMonthButton, m_prevYearButton, m_nextYearButton };
    }

private:
    std::array<PushButton*, CalendarLayout::dayButtonCount> m_dayButtons {};
    std::array<StaticText*, CalendarLayout::weekdayCount> m_weekdayLabels {};
    StaticText* m_monthLabel { nullptr };
    StaticText* m_yearLabel { nullptr };
    PictureButton* m_prevMonthButton { nullptr };
    PictureButton* m_nextMonthButton { nullptr };
    PictureButton* m_prevYearButton { nullptr };
    PictureButton* m_nextYearButton { nullptr };
};

#include "picker/CalendarControls.h"

#include "picker/Calendar.h"
#include "platform/DateLocale.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"

#include <chrono>
#include <string>

namespace Layout = CalendarLayout;

void CalendarControls::make(Calendar& window)
{
    for (int button = 1; button <= Layout::dayButtonCount; ++button)
        m_dayButtons[static_cast<std::size_t>(button - 1)] = &window.addControl<PushButton>(static_cast<unsigned long>(button));
    for (int label = 1; label <= Layout::weekdayCount; ++label) {
        m_weekdayLabels[static_cast<std::size_t>(label - 1)]
            = &window.addControl<StaticText>(Layout::firstWeekdayLabelId + static_cast<unsigned long>(label - 1));
    }
    m_monthLabel = &window.addControl<StaticText>(Layout::monthLabelId);
    m_yearLabel = &window.addControl<StaticText>(Layout::yearLabelId);
    m_prevMonthButton = &window.addControl<PictureButton>(Layout::prevMonthButtonId);
    m_nextMonthButton = &window.addControl<PictureButton>(Layout::nextMonthButtonId);
    m_prevYearButton = &window.addControl<PictureButton>(Layout::prevYearButtonId);
    m_nextYearButton = &window.addControl<PictureButton>(Layout::nextYearButtonId);
}

PushButton& CalendarControls::buttonForCell(int cell) const
{
    return dayButton(Layout::buttonOfCell.at(static_cast<std::size_t>(cell)));
}

void CalendarControls::showPlaceholders(const DateLocale& locale, const IRectangle& firstCell)
{
    // Until the first layout the grid reads 1 to 37 in reading order.
    for (int button = 1; button <= Layout::dayButtonCount; ++button) {
        dayButton(button).setText(std::to_string(Layout::placeOfButton(button).cell()).c_str());
        if (button == 1)
            dayButton(button).setMinimumSize(ISize { firstCell.width(), firstCell.height() });
    }
    const auto showLabel = [](StaticText& label, const Layout::LabelPlace& place) {
        label.setText(place.text);
        label.setForegroundColor(place.color);
    };
    // The heads from the locale's first day on; the calendar's own are the table's initials.
    for (int label = 1; label <= Layout::weekdayCount; ++label) {
        const std::chrono::weekday day = locale.firstDayOfWeek() + std::chrono::days(label - 1);
        weekdayLabel(label).setText(locale.weekdayHead(day).c_str());
        weekdayLabel(label).setForegroundColor(Layout::weekdayLabels[static_cast<std::size_t>(label - 1)].color);
    }
    showLabel(monthLabel(), Layout::monthLabel);
    monthLabel().setCentred();
    showLabel(yearLabel(), Layout::yearLabel);
    // The first arrow's white foreground matches the labels beside it; it draws a picture,
    // not a text, and the picture takes the white only where it stands out on the face.
    prevMonthButton().setForegroundColor(Color::white);
    prevMonthButton().setPicture(PictureButton::previousMonth);
    nextMonthButton().setPicture(PictureButton::nextMonth);
    prevYearButton().setPicture(PictureButton::previousYear);
    nextYearButton().setPicture(PictureButton::nextYear);
}

// The texts the calendar window shows before its first layout, and those the windows' scale
// measures before any window is made: every text a calendar can open with, in its control.
#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"

#include <string>

namespace {
namespace Layout = CalendarLayout;
} // namespace

void Calendar::showPlaceholders()
{
    // Until the first layout the grid reads 1 to 37 in reading order.
    for (int button = 1; button <= dayButtonCount; ++button) {
        dayButton(button).setText(std::to_string(Layout::placeOfButton(button).cell()).c_str());
        // The first button's minimum size is its own size: the grid's first cell never
        // shrinks, whatever the style's idea of a button's least size.
        if (button == 1) {
            const IRectangle first = m_geometry.rectOf(1);
            dayButton(button).setMinimumSize(ISize { first.width(), first.height() });
        }
    }
    const auto showLabel = [](StaticText& label, const Layout::LabelPlace& place) {
        label.setText(place.text);
        label.setForegroundColor(place.color);
    };
    // The heads from the locale's first day on; the calendar's own are the table's initials.
    for (int label = 1; label <= weekdayCount; ++label) {
        const std::chrono::weekday day = m_locale.firstDayOfWeek() + std::chrono::days(label - 1);
        weekdayLabel(label).setText(m_locale.weekdayHead(day).c_str());
        weekdayLabel(label).setForegroundColor(Layout::weekdayLabels[static_cast<std::size_t>(label - 1)].color);
    }
    showLabel(*m_monthLabel, Layout::monthLabel);
    m_monthLabel->setCentred();
    showLabel(*m_yearLabel, Layout::yearLabel);
    // The first arrow's white foreground matches the labels beside it; it draws a picture,
    // not a text, and the picture takes the white only where it stands out on the face.
    m_prevMonthButton->setForegroundColor(Color::white);
    m_prevMonthButton->setPicture(PictureButton::previousMonth);
    m_nextMonthButton->setPicture(PictureButton::nextMonth);
    m_prevYearButton->setPicture(PictureButton::previousYear);
    m_nextYearButton->setPicture(PictureButton::nextYear);
}

std::vector<FontFit::Text> Calendar::textsToFit(const DateLocale& locale)
{
    std::vector<FontFit::Text> texts;
    for (int label = 1; label <= weekdayCount; ++label) {
        const std::chrono::weekday day = locale.firstDayOfWeek() + std::chrono::days(label - 1);
        texts.push_back({ locale.weekdayHead(day), Layout::weekdayLabels[static_cast<std::size_t>(label - 1)].rect });
    }
    // Each month name as the label shows it.
    for (const std::string& name : locale.monthNames())
        texts.push_back({ CalCtrl::centredMonthName(name), Layout::monthLabel.rect });
    texts.push_back({ "9999", Layout::yearLabel.rect });
    // A week number, where --pick shows them.
    texts.push_back({ "53", Layout::weekNumberRect(1) });
    // Today's number is bold; every cell, as each rounds its own way when it grows.
    for (int button = 1; button <= dayButtonCount; ++button)
        texts.push_back({ "28", Layout::dayButtonRect(button), true, true });
    return texts;
}

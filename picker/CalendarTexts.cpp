// The texts the windows' scale measures before any window is made: every text a calendar can
// open with, in its control.
#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"

#include <string>

namespace {
namespace Layout = CalendarLayout;
} // namespace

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

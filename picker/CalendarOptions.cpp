// What a script may add to the calendar: each row's week number, and a prompt above it.
// Both grow the window around the design, which stays as it is.
#include "picker/Calendar.h"

#include "calendar/CalCtrl.h"
#include "calendar/WeekNumbers.h"
#include "platform/Canvas.h"
#include "platform/NumberField.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "platform/Translation.h"

namespace {
namespace Layout = CalendarLayout;
} // namespace

Calendar& Calendar::showWeekNumbers()
{
    if (m_weekNumbers.front())
        return *this;
    // Every control moves right by the new column; the prompt is laid out anew below.
    std::vector<IWindow*> controls { m_monthLabel, m_yearLabel, m_prevMonthButton, m_nextMonthButton,
        m_prevYearButton, m_nextYearButton, m_dateEntry, m_entryMessage, m_yearField };
    controls.insert(controls.end(), m_dayButtons.begin(), m_dayButtons.end());
    controls.insert(controls.end(), m_weekdayLabels.begin(), m_weekdayLabels.end());
    for (int row = 1; row <= 6; ++row) {
        StaticText* label = makeControl<StaticText>(
            Layout::firstWeekNumberId + static_cast<unsigned long>(row - 1), Layout::weekNumberRect(row));
        label->setCentred();
        label->setForegroundColor(Color::paleGray);
        m_weekNumbers.at(static_cast<std::size_t>(row - 1)) = label;
    }
    // Those made so far; the rest are placed so when made.
    for (IWindow* control : controls) {
        if (control)
            control->setRect(placed(control->rect()));
    }
    m_clientSize.width += Layout::weekColumnWidth;
    placePrompt();
    showWeekNumbersOfMonth();
    return *this;
}

IRectangle Calendar::placed(const IRectangle& rect) const
{
    if (!m_weekNumbers.front())
        return rect;
    return IRectangle(IPoint { rect.minimum().x + Layout::weekColumnWidth, rect.minimum().y },
        ISize { rect.width(), rect.height() });
}

void Calendar::showWeekNumbersOfMonth()
{
    if (!m_weekNumbers.front())
        return;
    const auto weeks = WeekNumbers::ofRows(m_calCtrl->date(), m_calCtrl->firstDayOfWeek());
    for (std::size_t row = 0; row < weeks.size(); ++row) {
        StaticText& label = *m_weekNumbers.at(row);
        const std::string number = weeks.at(row) ? std::to_string(*weeks.at(row)) : std::string();
        label.setText(number.c_str());
        label.setAccessibleName(number.empty() ? std::string() : filled(translated("Calendar", "week %1"), { number }));
    }
}

Calendar& Calendar::setPrompt(const std::string& text)
{
    if (!m_prompt) {
        m_prompt = makeControl<StaticText>(Layout::promptId, IRectangle(0, 0, 1, 1));
        m_prompt->setWrapped();
        m_prompt->setForegroundColor(Color::white);
    }
    m_prompt->setText(text.c_str());
    setAccessibleDescription(text);
    placePrompt();
    return *this;
}

void Calendar::placePrompt()
{
    ISize client = m_clientSize;
    if (m_prompt && !m_prompt->text().empty()) {
        const int width = client.width - 2 * Layout::promptMargin;
        // Measured at its width, then given the height its lines take.
        m_prompt->setRect(IRectangle(IPoint { Layout::promptMargin, client.height }, ISize { width, 1 }));
        const int height = m_prompt->heightNeeded();
        m_prompt->setRect(IRectangle(IPoint { Layout::promptMargin, client.height + Layout::promptMargin / 2 },
            ISize { width, height }));
        client.height += height + Layout::promptMargin;
    }
    setClientSize(client);
}

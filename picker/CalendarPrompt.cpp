#include "picker/CalendarPrompt.h"

#include "picker/Calendar.h"
#include "picker/CalendarGeometry.h"
#include "platform/StaticText.h"

CalendarPrompt::CalendarPrompt(Calendar& calendar)
    : m_label(&calendar.addControl<StaticText>(CalendarLayout::promptId))
{
    m_label->setWrapped();
    m_label->setForegroundColor(Color::white);
}

void CalendarPrompt::setText(const std::string& text)
{
    m_label->setText(text.c_str());
}

void CalendarPrompt::measure(CalendarGeometry& geometry) const
{
    geometry.setPromptHeight(0);
    if (m_label->text().empty())
        return;
    // Measured at its width, then given the height its lines take.
    m_label->setRect(geometry.rectOf(CalendarLayout::promptId));
    geometry.setPromptHeight(m_label->heightNeeded());
}

#include "picker/CalendarPrompt.h"

#include "picker/Calendar.h"
#include "picker/CalendarGeometry.h"
#include "platform/PictureButton.h"
#include "platform/ScrollPane.h"
#include "platform/StaticText.h"

CalendarPrompt::CalendarPrompt(Calendar& calendar)
    : m_pane(&calendar.addControl<ScrollPane>(CalendarLayout::promptId))
    , m_label(std::make_unique<StaticText>(
          Calendar::partWindowId + CalendarLayout::promptTextId, m_pane, m_pane, m_pane->rect()))
{
    m_label->setWrapped();
    m_label->setForegroundColor(Color::white);
    m_pane->setContent(*m_label);
    // First in the Tab order, as it is first from the top; it is a stop only while it scrolls.
    IWindow::setTabOrder(*m_pane, calendar.controls().prevMonthButton());
}

CalendarPrompt::~CalendarPrompt() = default;

void CalendarPrompt::setText(const std::string& text)
{
    m_label->setText(text.c_str());
    m_pane->contentChanged();
}

void CalendarPrompt::measure(CalendarGeometry& geometry) const
{
    geometry.setPromptHeight(0);
    if (m_label->text().empty())
        return;
    // Measured at its width, then given the height its lines take, or what the screen leaves.
    m_pane->setRect(geometry.rectOf(CalendarLayout::promptId));
    geometry.setPromptHeight(m_pane->heightNeeded());
}

void CalendarPrompt::placed() const
{
    // An empty prompt has no room to scroll in, nor a Tab stop.
    m_pane->show(!m_label->text().empty());
    m_pane->fitContent();
    // Reached by Tab, the pane is named by the lines it scrolls.
    m_pane->setAccessibleName(m_pane->scrolls() ? m_label->text() : std::string());
}

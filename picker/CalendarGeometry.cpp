#include "picker/CalendarGeometry.h"

#include "picker/CalendarLayout.h"

#include <algorithm>

namespace Layout = CalendarLayout;

CalendarGeometry::CalendarGeometry(ISize designedClient)
    : m_designedClient(designedClient)
{
}

IRectangle CalendarGeometry::rectOf(unsigned long id) const
{
    if (id == Layout::promptId) {
        // Half a margin above the month's row; the margin again above the prompt.
        const int height = m_promptHeight > 0 ? shownPromptHeight() : 1;
        return IRectangle(IPoint { Layout::promptMargin, calendarSize().height + Layout::promptMargin / 2 },
            ISize { promptWidth(), height });
    }
    const IRectangle designed = Layout::designedRect(id);
    if (!m_weekColumn || Layout::inWeekColumn(id))
        return designed;
    return IRectangle(IPoint { designed.minimum().x + Layout::weekColumnWidth, designed.minimum().y },
        ISize { designed.width(), designed.height() });
}

ISize CalendarGeometry::clientSize() const
{
    ISize size = calendarSize();
    if (m_promptHeight > 0)
        size.height += shownPromptHeight() + Layout::promptMargin;
    return size;
}

int CalendarGeometry::promptWidth() const
{
    return calendarSize().width - 2 * Layout::promptMargin;
}

ISize CalendarGeometry::calendarSize() const
{
    ISize size = m_designedClient;
    if (m_weekColumn)
        size.width += Layout::weekColumnWidth;
    return size;
}

int CalendarGeometry::shownPromptHeight() const
{
    if (m_clientRoom <= 0)
        return m_promptHeight;
    const int room = m_clientRoom - calendarSize().height - Layout::promptMargin;
    return std::min(m_promptHeight, std::max(room, Layout::promptLeastHeight));
}

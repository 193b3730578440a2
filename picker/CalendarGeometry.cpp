#include "picker/CalendarGeometry.h"

#include "picker/CalendarLayout.h"

namespace Layout = CalendarLayout;

CalendarGeometry::CalendarGeometry(ISize designedClient)
    : m_designedClient(designedClient)
{
}

IRectangle CalendarGeometry::rectOf(unsigned long id) const
{
    if (id == Layout::promptId) {
        // Half a margin above the month's row; the margin again above the prompt.
        const int height = m_promptHeight > 0 ? m_promptHeight : 1;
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
        size.height += m_promptHeight + Layout::promptMargin;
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

#include "picker/CalendarGeometry.h"

#include "picker/CalendarLayout.h"

#include <algorithm>
#include <utility>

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
    return squeeze()(designedRectOf(id));
}

IRectangle CalendarGeometry::designedRectOf(unsigned long id) const
{
    const IRectangle designed = Layout::designedRect(id);
    const int up = (m_selectionRow && !Layout::inSelectionRow(id) ? Layout::selectionRowHeight : 0)
        + (m_timeRow && !Layout::inTimeRow(id) ? Layout::timeRowHeight : 0);
    if (!m_weekColumn || Layout::inWeekColumn(id))
        return IRectangle(IPoint { designed.minimum().x, designed.minimum().y + up }, ISize { designed.width(), designed.height() });
    return IRectangle(IPoint { designed.minimum().x + Layout::weekColumnWidth, designed.minimum().y + up },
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
    return squeeze()(designedCalendarSize());
}

ISize CalendarGeometry::designedCalendarSize() const
{
    ISize size = m_designedClient;
    if (m_weekColumn)
        size.width += Layout::weekColumnWidth;
    if (m_selectionRow)
        size.height += Layout::selectionRowHeight;
    if (m_timeRow)
        size.height += Layout::timeRowHeight;
    return size;
}

int CalendarGeometry::shownPromptHeight() const
{
    if (m_clientRoom <= 0)
        return m_promptHeight;
    // Against the calendar as designed: where the screen leaves it too little room as well,
    // the prompt keeps its least height and the calendar's spacing gives way below it.
    const int room = m_clientRoom - designedCalendarSize().height - Layout::promptMargin;
    return std::min(m_promptHeight, std::max(room, Layout::promptLeastHeight));
}

void CalendarGeometry::fitInto(SizeScale scale, ISize room, Measure measure)
{
    m_scale = scale;
    m_room = room;
    m_measure = std::move(measure);
    m_texts.reset();
    m_squeezed.reset();
}

const SpacingSqueeze& CalendarGeometry::squeeze() const
{
    const int promptHeight = m_promptHeight > 0 ? shownPromptHeight() : 0;
    if (m_squeezed && m_squeezed->weekColumn == m_weekColumn && m_squeezed->selectionRow == m_selectionRow
        && m_squeezed->timeRow == m_timeRow
        && m_squeezed->promptHeight == promptHeight)
        return m_squeezed->squeeze;
    // The prompt's shown lines are texts too: the calendar's spacing gives way to them.
    const int promptPart = promptHeight > 0 ? promptHeight + Layout::promptMargin : 0;
    const ISize designed = designedCalendarSize();
    const ISize grown = m_scale(ISize { designed.width, designed.height + promptPart });
    SpacingSqueeze squeeze;
    if (m_measure && (grown.width > m_room.width || grown.height > m_room.height)) {
        // A pixel more for the prompt, as its scaled height and the calendar's each round.
        ISize room = m_room;
        if (promptPart > 0)
            room.height -= m_scale(promptPart) + 1;
        if (!m_texts)
            m_texts = m_measure();
        // A week number's text is there only with the column; any other moves right by it.
        std::vector<SpacingSqueeze::Room> placed;
        const int up = m_selectionRow ? Layout::selectionRowHeight : 0;
        for (SpacingSqueeze::Room text : *m_texts) {
            text.place = IRectangle(IPoint { text.place.minimum().x, text.place.minimum().y + up },
                ISize { text.place.width(), text.place.height() });
            bool inColumn = false;
            for (int row = 1; row <= MonthGrid::rowCount; ++row)
                inColumn = inColumn || text.place == Layout::weekNumberRect(row);
            if (inColumn && !m_weekColumn)
                continue;
            // Every measured text lies above the time's row.
            const int right = m_weekColumn && !inColumn ? Layout::weekColumnWidth : 0;
            const int up = m_timeRow ? Layout::timeRowHeight : 0;
            const IPoint corner { text.place.minimum().x + right, text.place.minimum().y + up };
            placed.push_back({ IRectangle(corner, ISize { text.place.width(), text.place.height() }), text.need });
        }
        squeeze = SpacingSqueeze(m_scale, designed, room, placed);
    }
    m_squeezed = Squeezed { m_weekColumn, m_selectionRow, m_timeRow, promptHeight, squeeze };
    return m_squeezed->squeeze;
}

#pragma once

#include "core/IRectangle.h"
#include "core/SizeScale.h"
#include "core/SpacingSqueeze.h"

#include <functional>
#include <optional>
#include <vector>

// Where every control of the calendar window lies, the late ones too, and how large its
// client area is. The design's rectangles come from CalendarLayout; with week numbers every
// control but the numbers moves right by their column, and a prompt lies above the rest,
// its height taken from its text, as far as the screen leaves room: the calendar below it
// stays whole, and the prompt's lines scroll within its rectangle. The window places each
// control it makes through here, and places them all again when the column appears. Where
// the client, grown by the windows' scale, would not fit the screen, the spacing gives way
// first (SpacingSqueeze).
class CalendarGeometry {
public:
    // Every text's room, measured in the controls as the design's table places them.
    using Measure = std::function<std::vector<SpacingSqueeze::Room>()>;

    explicit CalendarGeometry(ISize designedClient);

    // The client, a prompt's lines included, is to lie within `room` pixels on the screen:
    // where the design grown by `scale` would not, the spacing gives way, and each text keeps
    // the room `measure` says it needs; it measures only then, once.
    void fitInto(SizeScale scale, ISize room, Measure measure);

    // The rectangle of the control with window-id offset `id` (a day button's offset is its
    // number); the prompt's once its height is set.
    IRectangle rectOf(unsigned long id) const;
    ISize clientSize() const;

    void showWeekColumn() { m_weekColumn = true; }
    bool hasWeekColumn() const { return m_weekColumn; }
    // A row below the year for a set's count line and "Done": the rest moves up by it.
    void showSelectionRow() { m_selectionRow = true; }
    // A row for the time of day below the year: everything else moves up by it.
    void showTimeRow() { m_timeRow = true; }
    // The width a prompt wraps to, and the height its lines take there (0 for none).
    int promptWidth() const;
    void setPromptHeight(int height) { m_promptHeight = height; }
    // The tallest client the screen leaves (0: no limit known).
    void setClientRoom(int height) { m_clientRoom = height; }
    // Whether the prompt's lines take more than its rectangle, and so scroll.
    bool promptScrolls() const { return shownPromptHeight() < m_promptHeight; }

private:
    // The client without the prompt: the design's, with the week numbers' column.
    ISize calendarSize() const;
    // The prompt's lines, or as many as the room leaves above the calendar (a few at least).
    int shownPromptHeight() const;
    // Both as designed.
    ISize designedCalendarSize() const;
    IRectangle designedRectOf(unsigned long id) const;
    // For the column and the prompt as they are now.
    const SpacingSqueeze& squeeze() const;

    ISize m_designedClient;
    bool m_weekColumn { false };
    bool m_selectionRow { false };
    bool m_timeRow { false };
    int m_promptHeight { 0 };
    int m_clientRoom { 0 };

    SizeScale m_scale;
    ISize m_room;
    Measure m_measure;
    mutable std::optional<std::vector<SpacingSqueeze::Room>> m_texts;
    struct Squeezed {
        bool weekColumn;
        bool selectionRow;
        bool timeRow;
        int promptHeight;
        SpacingSqueeze squeeze;
    };
    mutable std::optional<Squeezed> m_squeezed;
};

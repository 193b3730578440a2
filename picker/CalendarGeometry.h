#pragma once

#include "core/IRectangle.h"

// Where every control of the calendar window lies, the late ones too, and how large its
// client area is. The design's rectangles come from CalendarLayout; with week numbers every
// control but the numbers moves right by their column, and a prompt lies above the rest,
// its height taken from its text, as far as the screen leaves room: the calendar below it
// stays whole, and the prompt's lines scroll within its rectangle. The window places each
// control it makes through here, and places them all again when the column appears.
class CalendarGeometry {
public:
    explicit CalendarGeometry(ISize designedClient);

    // The rectangle of the control with window-id offset `id` (a day button's offset is its
    // number); the prompt's once its height is set.
    IRectangle rectOf(unsigned long id) const;
    ISize clientSize() const;

    void showWeekColumn() { m_weekColumn = true; }
    bool hasWeekColumn() const { return m_weekColumn; }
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

    ISize m_designedClient;
    bool m_weekColumn { false };
    int m_promptHeight { 0 };
    int m_clientRoom { 0 };
};

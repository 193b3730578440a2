#pragma once

#include "platform/IWindow.h"

// A view on one control that may be taller than the view. The control takes the pane's width
// and the height it needs there: one that fits fills the pane, as if it lay in the pane's
// place, and the pane takes neither the keyboard nor the wheel; one that does not scrolls
// beside a scroll bar, by the wheel over it and, once Tab has brought the keyboard here, by
// Up, Down, Page Up, Page Down, Home and End.
class ScrollPane : public IWindow {
public:
    ScrollPane(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    // Shows `content`, a window made with this pane as its parent and owner.
    ScrollPane& setContent(IWindow& content);
    // The content has changed (its text, say): it is measured again.
    ScrollPane& contentChanged();
    // The height, as designed, that the content needs at the pane's whole width.
    int heightNeeded() const;
    // Lays the content out again at the pane's size: once the pane or the content has changed.
    ScrollPane& fitContent();
    // Whether the content is taller than the pane, and so scrolls.
    bool scrolls() const;
};

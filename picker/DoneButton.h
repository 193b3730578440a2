#pragma once

#include "platform/IFrameWindow.h"
#include "platform/PushButton.h"

// The button that ends a choice of more than one part, "Done"; Ctrl+Enter presses it from
// anywhere in its window.
class DoneButton : public PushButton {
public:
    DoneButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    // Whether `key` is the button's shortcut, Ctrl+Enter.
    static bool isShortcut(const IFrameWindow::KeyPress& key);
};

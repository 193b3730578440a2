#include "picker/DoneButton.h"

#include "platform/Translation.h"

DoneButton::DoneButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect)
    : PushButton(id, parent, owner, rect)
{
    setText(translated("Calendar", "Done").c_str());
    setToolTip(translated("Calendar", "Ctrl+Enter"));
    setAccessibleDescription(translated("Calendar", "Ctrl+Enter"));
}

bool DoneButton::isShortcut(const IFrameWindow::KeyPress& key)
{
    return key.key == IFrameWindow::KeyPress::Key::enter && key.control && !key.alt;
}

#pragma once

#include "platform/IWindow.h"

class QPushButton;

// A button with a text; a press signals `buttonPressedId`. While its text is blank (empty
// or spaces only) it lies flat on its parent, reads as no button and takes no focus.
class PushButton : public IWindow {
public:
    static const NotificationId buttonPressedId;

    PushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    PushButton& setText(const char* text) override;
    std::string text() const override;

    // A marked button shows its text bold, in a frame: not by colour alone.
    PushButton& setMarked(bool marked);
    bool isMarked() const;

protected:
    QPushButton* button() const;
};

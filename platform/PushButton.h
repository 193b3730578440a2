#pragma once

#include "platform/IWindow.h"

class QPushButton;

// A button with a text; a press signals `buttonPressedId`, and so do Space and Enter while
// it has the focus. A disabled button signals nothing, even while it keeps the focus it
// had when it was disabled. While its text is blank (empty or spaces only) it lies flat on its
// parent, reads as no button, takes no focus and has no name for a screen reader.
class PushButton : public IWindow {
public:
    static const NotificationId buttonPressedId;

    PushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    PushButton& setText(const char* text) override;
    std::string text() const override;

    // A marked button shows its text bold, in a frame: not by colour alone.
    PushButton& setMarked(bool marked);
    bool isMarked() const;
    // A noted button shows a sign in its corner (a shape, not a colour alone): a note is
    // there to read in its tooltip.
    PushButton& setNoted(bool noted);
    bool isNoted() const;
    // A struck button shows its text struck through: closed, whatever the palette makes of a
    // disabled button.
    PushButton& setStruck(bool struck);
    bool isStruck() const;

    // Presses the button as a user does: nothing happens while it is disabled.
    PushButton& click();
    // A press under way (the mouse button or Space held down) ends without a click: what the
    // button showed when it went down is gone.
    PushButton& cancelPress();
    // Whether Tab stops here (while the text is not blank); a click may focus it either way.
    PushButton& setTabStop(bool tabStop);
    // Whether a click gives it the focus; off, the focus stays where the keyboard left it.
    PushButton& setFocusOnClick(bool focusOnClick);

private:
    void updateFocusPolicy();

    std::string m_text;
    bool m_blank { false };
    bool m_tabStop { true };
    bool m_focusOnClick { true };

protected:
    QPushButton* button() const;
};

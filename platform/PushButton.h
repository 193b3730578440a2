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
    // The pointer has come over the button.
    static const NotificationId pointerEnteredId;
    // The mouse button went down on it with Shift held, before the press moves the focus.
    static const NotificationId shiftPressedId;

    // A sign drawn inside the button, apart from a mark's frame and the focus ring, in a
    // colour that stands out on the face: a bar along the foot for a day of a band, with a
    // corner filled at a band's start (the leading corner) and end (the trailing one); a
    // tick in the trailing corner, over the bar, for a day chosen among others.
    enum class Sign {
        none,
        start,
        end,
        startAndEnd,
        inBand,
        chosen
    };

    PushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    PushButton& setText(const char* text) override;
    std::string text() const override;

    // A marked button shows its text bold, in a frame: not by colour alone.
    PushButton& setMarked(bool marked);
    bool isMarked() const;
    PushButton& setSign(Sign sign);
    Sign sign() const { return m_sign; }
    // Whether Ctrl+Enter goes on to the window (a "Done" of its own) rather than pressing.
    PushButton& setLeavesControlEnter(bool leaves);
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
    Sign m_sign { Sign::none };

protected:
    QPushButton* button() const;
};

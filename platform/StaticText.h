#pragma once

#include "platform/IWindow.h"

#include <string>

// A text that the user cannot change.
class StaticText : public IWindow {
public:
    // A press of the main mouse button on a clickable text.
    static const NotificationId clickedId;

    StaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    StaticText& setText(const char* text) override;
    std::string text() const override;

    // Shows the text centred in the control. Spaces around it are kept in text() but not
    // shown: in a proportional font only true centring looks centred.
    StaticText& setCentred(bool centred = true);
    // The control this text is the caption of: a screen reader names that control by it.
    StaticText& setBuddy(IWindow& buddy);
    // A clickable text shows the hand pointer and signals clickedId when pressed.
    StaticText& setClickable(bool clickable = true);
    // A wrapped text breaks between words onto as many lines as its width needs.
    StaticText& setWrapped(bool wrapped = true);
    // The height, as designed, that the text needs at the control's width.
    int heightNeeded() const;

private:
    void display();

    std::string m_text;
    bool m_centred { false };
};

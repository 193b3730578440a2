#pragma once

#include "platform/IWindow.h"

#include <string>

// A text that the user cannot change.
class StaticText : public IWindow {
public:
    StaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    StaticText& setText(const char* text) override;
    std::string text() const override;

    // Shows the text centred in the control. Spaces around it are kept in text() but not
    // shown: in a proportional font only true centring looks centred.
    StaticText& setCentred(bool centred = true);
    // The control this text is the caption of: a screen reader names that control by it.
    StaticText& setBuddy(IWindow& buddy);

private:
    void display();

    std::string m_text;
    bool m_centred { false };
};

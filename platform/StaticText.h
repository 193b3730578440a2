#pragma once

#include "platform/IWindow.h"

// A text that the user cannot change.
class StaticText : public IWindow {
public:
    StaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    StaticText& setText(const char* text) override;
    std::string text() const override;
};

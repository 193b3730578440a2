#pragma once

#include "platform/IWindow.h"

class QPushButton;

// A button with a text; a press signals `buttonPressedId`.
class PushButton : public IWindow {
public:
    static const NotificationId buttonPressedId;

    PushButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    PushButton& setText(const char* text) override;
    std::string text() const override;

protected:
    QPushButton* button() const;
};

#pragma once

#include "platform/IWindow.h"

// A one-line text the user may edit; an edit signals `textChangedId` like a set-text does,
// and the focus leaving it for another control of its window `focusLostId`.
class TextField : public IWindow {
public:
    static const NotificationId focusLostId;

    TextField(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    TextField& setText(const char* text) override;
    std::string text() const override;

    // A read-only field can still be selected and copied from.
    TextField& setReadOnly(bool readOnly = true);
    // Puts the cursor after the text, with nothing selected: typing goes on from there.
    TextField& moveCursorToEnd();
    // Selects the whole text: what is typed next replaces it.
    TextField& selectAll();
};

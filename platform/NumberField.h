#pragma once

#include "platform/IWindow.h"

// A whole number the user types, or steps with Up and Down. A change counts once it is whole:
// at each step, at Enter, and when the focus leaves for another control of the window; it
// signals `valueChangedId`. The focus leaving signals `focusLostId` after that.
class NumberField : public IWindow {
public:
    static const NotificationId valueChangedId;
    static const NotificationId focusLostId;

    NumberField(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    // A number typed outside the range goes back to the last one within it.
    NumberField& setRange(int minimum, int maximum);
    // Signals nothing.
    NumberField& setValue(int value);
    int value() const;
    // Takes the number being typed, as Enter does; signals if it changed.
    NumberField& commit();
    // Selects the whole number, so that typing replaces it.
    NumberField& selectAll();
};

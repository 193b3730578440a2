#pragma once

#include "platform/IWindow.h"

// A whole number the user types, or steps with Up and Down. A change counts as soon as the
// number is whole and within the range (as typed, and at each step) and signals
// `valueChangedId`; nothing is left for Enter or the focus leaving to take. The focus leaving
// for another control of the window signals `focusLostId`.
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
    // What the field shows, a number being typed included.
    std::string text() const override;
    // Selects the whole number, so that typing replaces it.
    NumberField& selectAll();
};

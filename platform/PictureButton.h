#pragma once

#include "platform/PushButton.h"

// A push button that shows one of the built-in pictures instead of a text.
class PictureButton : public PushButton {
public:
    // The built-in pictures by number.
    enum Picture : unsigned char {
        previousYear = 0,
        nextYear = 4,
        nextMonth = 9,
        previousMonth = 10
    };

    PictureButton(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect);

    // An unknown number shows no picture.
    PictureButton& setPicture(unsigned char picture);
};

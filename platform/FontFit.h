#pragma once

#include "core/IRectangle.h"
#include "core/SizeScale.h"

#include <string>
#include <vector>

// How much the windows must grow for the application's font: as much larger as it is than the
// font they were designed for, and at least enough for each of their texts to fit its control
// (a longer month name, a translated caption, a wider family).
class FontFit {
public:
    // The design's font: Qt's default on a plain desktop.
    static constexpr double designPointSize = 9.0;

    struct Text {
        std::string text;
        IRectangle place; // the control's, as designed
        bool button { false }; // drawn inside a button's frame
        bool bold { false };
    };

    static SizeScale scaleFor(const std::vector<Text>& texts);
    // What a button's frame and margins take of its width and height, around its text; they
    // stay as they are when the button grows.
    static int buttonFrame();
};

#pragma once

#include "core/Rgb.h"

#include <vector>

// Contrast as WCAG 2.2 measures it, decided without a window: a colour we draw on a colour
// the desktop chose is picked here so that it stays visible under any palette.
class Contrast {
public:
    // Text against what it is drawn on (1.4.3), and marks, rings, pictures and a control's
    // edge against what is beside them (1.4.11).
    static constexpr double text = 4.5;
    static constexpr double nonText = 3.0;

    // Relative luminance, 0 for black to 1 for white.
    static double luminance(Rgb colour);
    // From 1 (the same) to 21 (black on white); the order of the two does not matter.
    static double ratio(Rgb a, Rgb b);
    // The ratio against the least distinct of `backgrounds`.
    static double lowest(Rgb colour, const std::vector<Rgb>& backgrounds);
    // The first of `preferred` that stands out by `minimum` against every background, else
    // black or white if one of them does. When nothing does (two backgrounds far apart on
    // both sides of mid grey), the colour of all those that stands out the most against
    // the least distinct background.
    static Rgb firstLegible(const std::vector<Rgb>& preferred, const std::vector<Rgb>& backgrounds,
        double minimum);
};

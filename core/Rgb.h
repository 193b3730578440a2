#pragma once

// An opaque sRGB colour, 8 bits a channel.
struct Rgb {
    int red { 0 };
    int green { 0 };
    int blue { 0 };

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

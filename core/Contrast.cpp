/*
 * Turns sRGB channels into WCAG luminance and contrast ratios, then chooses a colour by them.
 * firstLegible scores each candidate with lowest, which rests on ratio, luminance and linear in
 * turn; nothing is kept between calls.
 */
#include "core/Contrast.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
double linear(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

constexpr Rgb black { 0, 0, 0 };
constexpr Rgb white { 255, 255, 255 };
} // namespace

double Contrast::luminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double Contrast::ratio(Rgb a, Rgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 also keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Contrast::lowest(Rgb colour, const std::vector<Rgb>& backgrounds)
{
    // With no backgrounds the result stays infinite, so firstLegible takes its first candidate.
    double least = std::numeric_limits<double>::infinity();
    for (const Rgb background : backgrounds)
        least = std::min(least, ratio(colour, background));
    return least;
}

Rgb Contrast::firstLegible(const std::vector<Rgb>& preferred, const std::vector<Rgb>& backgrounds,
    double minimum)
{
    std::vector<Rgb> candidates(preferred);
    candidates.push_back(black);
    candidates.push_back(white);
    for (const Rgb candidate : candidates) {
        if (lowest(candidate, backgrounds) >= minimum)
            return candidate;
    }
    // Black and white make the list non-empty, so the iterator can be dereferenced; on a tie the
    // earlier candidate wins.
    return *std::max_element(candidates.begin(), candidates.end(),
        [&](Rgb a, Rgb b) { return lowest(a, backgrounds) < lowest(b, backgrounds); });
}

#pragma once

#include "core/IRectangle.h"

#include <algorithm>
#include <cmath>

// One factor for every size and offset of the windows: 1 at the font they were designed for,
// larger with a larger font, so that they keep their proportions and every text fits. A
// rectangle scales edge by edge, so neighbours stay neighbours with no gap or overlap.
class SizeScale {
public:
    constexpr SizeScale() = default;
    explicit SizeScale(double factor)
        : m_factor(std::max(1.0, factor))
    {
    }

    double factor() const { return m_factor; }
    int operator()(int designed) const { return static_cast<int>(std::lround(designed * m_factor)); }
    ISize operator()(ISize designed) const { return { (*this)(designed.width), (*this)(designed.height) }; }
    IRectangle operator()(const IRectangle& designed) const
    {
        const IPoint low { (*this)(designed.minimum().x), (*this)(designed.minimum().y) };
        const IPoint high { (*this)(designed.maximum().x), (*this)(designed.maximum().y) };
        return IRectangle(low, ISize { high.x - low.x, high.y - low.y });
    }

    friend bool operator==(const SizeScale&, const SizeScale&) = default;

private:
    double m_factor { 1.0 };
};

#pragma once

#include <algorithm>

// Pixels, origin at the bottom left of the parent, y growing upward.
struct IPoint {
    int x { 0 };
    int y { 0 };
    friend constexpr bool operator==(IPoint, IPoint) = default;
};

struct ISize {
    int width { 0 };
    int height { 0 };
    friend constexpr bool operator==(ISize, ISize) = default;
};

// An axis-aligned rectangle spanning from `minimum()` to `maximum()`.
class IRectangle {
public:
    constexpr IRectangle() = default;
    // Spans the component-wise minimum and maximum of `corner` and `corner + size`,
    // so a negative size is allowed.
    constexpr IRectangle(IPoint corner, ISize size)
        : m_min { std::min(corner.x, corner.x + size.width), std::min(corner.y, corner.y + size.height) }
        , m_max { std::max(corner.x, corner.x + size.width), std::max(corner.y, corner.y + size.height) }
    {
    }
    constexpr IRectangle(int x, int y, int width, int height)
        : IRectangle(IPoint { x, y }, ISize { width, height })
    {
    }

    constexpr IPoint minimum() const { return m_min; }
    constexpr IPoint maximum() const { return m_max; }
    constexpr int width() const { return m_max.x - m_min.x; }
    constexpr int height() const { return m_max.y - m_min.y; }
    constexpr bool isEmpty() const { return width() == 0 || height() == 0; }

    friend constexpr bool operator==(const IRectangle&, const IRectangle&) = default;

private:
    IPoint m_min;
    IPoint m_max;
};

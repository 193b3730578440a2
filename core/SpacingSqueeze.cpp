#include "core/SpacingSqueeze.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

SpacingSqueeze::Axis::Axis(double factor, int extent, int room, const std::vector<Span>& spans)
    : m_factor(factor)
{
    if (std::lround(factor * extent) <= room)
        return;
    std::vector<int> edges { 0, extent };
    for (const Span& span : spans) {
        edges.push_back(std::clamp(span.low, 0, extent));
        edges.push_back(std::clamp(span.high, 0, extent));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Each stretch keeps, per unit of the design, what the texts across it need. The edges
    // round twice, to the design's units and back to pixels: a need keeps that much in hand.
    const double spare = factor + 1;
    std::vector<double> least(edges.size() - 1, 0.0);
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        for (const Span& span : spans) {
            if (span.need > 0 && span.high > span.low && span.low <= edges[k] && edges[k + 1] <= span.high)
                least[k] = std::max(least[k], (span.need + spare) / (span.high - span.low));
        }
    }
    const auto density = [&](std::size_t k, double shrunk) { return std::max(shrunk, least[k]); };
    const auto length = [&](double shrunk) {
        double pixels = 0;
        for (std::size_t k = 0; k + 1 < edges.size(); ++k)
            pixels += density(k, shrunk) * (edges[k + 1] - edges[k]);
        return pixels;
    };
    // The extent rounds too.
    const double target = room - factor / 2 - 1;
    double shrunk = 0;
    if (length(0) > target) {
        m_fits = false;
    } else {
        double low = 0, high = factor;
        for (int step = 0; step < 60; ++step) {
            const double middle = (low + high) / 2;
            (length(middle) <= target ? low : high) = middle;
        }
        shrunk = low;
    }
    m_pixels.push_back(0);
    for (std::size_t k = 0; k + 1 < edges.size(); ++k)
        m_pixels.push_back(m_pixels.back() + density(k, shrunk) * (edges[k + 1] - edges[k]));
    m_edges = std::move(edges);
}

int SpacingSqueeze::Axis::operator()(int designed) const
{
    if (m_edges.empty())
        return designed;
    double pixels = 0;
    if (designed <= m_edges.front()) {
        pixels = designed * m_factor;
    } else if (designed >= m_edges.back()) {
        // Beyond the client as designed (a prompt above it), as the scale grows it.
        pixels = m_pixels.back() + (designed - m_edges.back()) * m_factor;
    } else {
        const auto k = static_cast<std::size_t>(std::upper_bound(m_edges.begin(), m_edges.end(), designed) - m_edges.begin() - 1);
        pixels = m_pixels[k]
            + (m_pixels[k + 1] - m_pixels[k]) * (designed - m_edges[k]) / (m_edges[k + 1] - m_edges[k]);
    }
    return static_cast<int>(std::lround(pixels / m_factor));
}

SpacingSqueeze::SpacingSqueeze(SizeScale scale, ISize designed, ISize room, const std::vector<Room>& texts)
{
    std::vector<Axis::Span> across, up;
    for (const Room& text : texts) {
        across.push_back({ text.place.minimum().x, text.place.maximum().x, text.need.width });
        up.push_back({ text.place.minimum().y, text.place.maximum().y, text.need.height });
    }
    m_x = Axis(scale.factor(), designed.width, room.width, across);
    m_y = Axis(scale.factor(), designed.height, room.height, up);
}

IRectangle SpacingSqueeze::operator()(const IRectangle& designed) const
{
    const IPoint low { m_x(designed.minimum().x), m_y(designed.minimum().y) };
    const IPoint high { m_x(designed.maximum().x), m_y(designed.maximum().y) };
    return IRectangle(low, ISize { high.x - low.x, high.y - low.y });
}

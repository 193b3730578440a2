#include "core/SpacingSqueeze.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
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
    m_edges = std::move(edges);
    for (const Span& span : spans) {
        const int low = std::clamp(span.low, 0, extent), high = std::clamp(span.high, 0, extent);
        if (high > low)
            m_spans.push_back({ low, high, span.need, span.group });
    }

    // Each stretch keeps, per unit of the design, what the texts across it need. The edges
    // round twice, to the design's units and back to pixels: a need keeps that much in hand.
    const double spare = factor + 1;
    m_least.assign(m_edges.size() - 1, 0.0);
    for (std::size_t k = 0; k + 1 < m_edges.size(); ++k) {
        for (const Span& span : m_spans) {
            if (span.need > 0 && span.low <= m_edges[k] && m_edges[k + 1] <= span.high)
                m_least[k] = std::max(m_least[k], (span.need + spare) / (span.high - span.low));
        }
    }
    const auto length = [&](double shrunk) {
        const std::vector<double> density = densities(shrunk);
        double pixels = 0;
        for (std::size_t k = 0; k + 1 < m_edges.size(); ++k)
            pixels += density[k] * (m_edges[k + 1] - m_edges[k]);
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
    const std::vector<double> density = densities(shrunk);
    m_pixels.push_back(0);
    for (std::size_t k = 0; k + 1 < m_edges.size(); ++k)
        m_pixels.push_back(m_pixels.back() + density[k] * (m_edges[k + 1] - m_edges[k]));
    // Texts that need more than the design gives them: never larger than as designed.
    if (m_pixels.back() >= factor * extent) {
        m_edges.clear();
        m_pixels.clear();
    }
}

std::vector<double> SpacingSqueeze::Axis::densities(double shrunk) const
{
    std::vector<double> density(m_least.size());
    for (std::size_t k = 0; k < density.size(); ++k)
        density[k] = std::max(shrunk, m_least[k]);
    const auto first = [&](int edge) {
        return static_cast<std::size_t>(std::lower_bound(m_edges.begin(), m_edges.end(), edge) - m_edges.begin());
    };
    const auto lengthOf = [&](const Span& span) {
        double pixels = 0;
        for (std::size_t k = first(span.low); k < first(span.high); ++k)
            pixels += density[k] * (m_edges[k + 1] - m_edges[k]);
        return pixels;
    };
    // A group's shorter members grow to its longest: where no other text holds them, so that
    // a text across a member keeps its room; a stretch that grows for one group may lengthen
    // a member of another, so again until none is short.
    const double spare = m_factor + 1;
    const auto isFree = [&](std::size_t k, const Span& member) {
        const double own = member.need > 0 ? (member.need + spare) / (member.high - member.low) : 0.0;
        return m_least[k] <= std::max(shrunk, own);
    };
    for (int round = 0; round < 20; ++round) {
        std::vector<double> more(density.size(), 0.0);
        std::vector<double> longest;
        for (const Span& span : m_spans) {
            if (span.group < 0)
                continue;
            const auto group = static_cast<std::size_t>(span.group);
            if (longest.size() <= group)
                longest.resize(group + 1, 0.0);
            longest[group] = std::max(longest[group], lengthOf(span));
        }
        bool grown = false;
        for (const Span& span : m_spans) {
            if (span.group < 0)
                continue;
            const double extra = longest[static_cast<std::size_t>(span.group)] - lengthOf(span);
            if (extra <= 1e-9)
                continue;
            int gaps = 0;
            for (std::size_t k = first(span.low); k < first(span.high); ++k)
                gaps += isFree(k, span) ? m_edges[k + 1] - m_edges[k] : 0;
            if (gaps == 0)
                continue;
            grown = true;
            for (std::size_t k = first(span.low); k < first(span.high); ++k) {
                if (isFree(k, span))
                    more[k] = std::max(more[k], extra / gaps);
            }
        }
        if (!grown)
            break;
        for (std::size_t k = 0; k < density.size(); ++k)
            density[k] += more[k];
    }
    return density;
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

namespace {
// Only controls of one size that touch, end to end, are kept of one size: the cells of a grid.
template <class Span>
std::vector<Span> sideBySide(std::vector<Span> spans)
{
    std::map<int, std::vector<const Span*>> groups;
    for (const Span& span : spans) {
        if (span.group >= 0)
            groups[span.group].push_back(&span);
    }
    std::vector<int> cells;
    for (auto& [group, members] : groups) {
        std::sort(members.begin(), members.end(), [](const Span* a, const Span* b) { return a->low < b->low; });
        bool touching = members.size() > 1;
        for (std::size_t i = 1; i < members.size(); ++i)
            touching = touching && members[i]->low == members[i - 1]->high;
        if (touching)
            cells.push_back(group);
    }
    for (Span& span : spans) {
        if (std::find(cells.begin(), cells.end(), span.group) == cells.end())
            span.group = -1;
    }
    return spans;
}
} // namespace

SpacingSqueeze::SpacingSqueeze(SizeScale scale, ISize designed, ISize room, const std::vector<Room>& texts)
{
    // Controls of one size in one row are a group across, in one column a group up.
    std::map<std::array<int, 3>, int> rows, columns;
    const auto groupOf = [](std::map<std::array<int, 3>, int>& groups, const std::array<int, 3>& key) {
        return groups.try_emplace(key, static_cast<int>(groups.size())).first->second;
    };
    std::vector<Axis::Span> across, up;
    for (const Room& text : texts) {
        const IPoint low = text.place.minimum(), high = text.place.maximum();
        across.push_back({ low.x, high.x, text.need.width, groupOf(rows, { text.place.width(), low.y, high.y }) });
        up.push_back({ low.y, high.y, text.need.height, groupOf(columns, { text.place.height(), low.x, high.x }) });
    }
    m_x = Axis(scale.factor(), designed.width, room.width, sideBySide(across));
    m_y = Axis(scale.factor(), designed.height, room.height, sideBySide(up));
}

IRectangle SpacingSqueeze::operator()(const IRectangle& designed) const
{
    const IPoint low { m_x(designed.minimum().x), m_y(designed.minimum().y) };
    const IPoint high { m_x(designed.maximum().x), m_y(designed.maximum().y) };
    return IRectangle(low, ISize { high.x - low.x, high.y - low.y });
}

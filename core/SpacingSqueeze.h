#pragma once

#include "core/IRectangle.h"
#include "core/SizeScale.h"

#include <vector>

// Where a window's design, grown by the windows' scale, would not fit the screen: the room
// around and between its texts gives way, and each text keeps the room it was measured to
// need. Each axis maps the design's coordinates piecewise linearly between the edges of the
// texts' controls: every stretch shrinks by one factor, down to what the texts across it
// need, so the gaps go first and the texts only as far as they can. Controls of one size
// side by side stay of one size: a grid stays a grid. Edges map one by one, so neighbours
// stay neighbours. Never larger than as designed. What comes out is still in the design's
// units: the window's scale grows it on the screen as before.
class SpacingSqueeze {
public:
    struct Room {
        IRectangle place; // the control's, as designed
        ISize need; // on the screen, frame included; 0 for an axis the text does not care about
    };

    // Every rectangle as designed.
    SpacingSqueeze() = default;
    // For a client of `designed` size, grown by `scale`, that must lie within `room` pixels.
    // As designed wherever it fits.
    SpacingSqueeze(SizeScale scale, ISize designed, ISize room, const std::vector<Room>& texts);

    // Whether anything moved from where the design put it.
    bool squeezes() const { return m_x.squeezes() || m_y.squeezes(); }
    // False when even the texts' own rooms, without a gap, are larger than the screen.
    bool fits() const { return m_x.fits() && m_y.fits(); }

    IRectangle operator()(const IRectangle& designed) const;
    // The extent from the origin: a client's size.
    ISize operator()(ISize designed) const { return { m_x(designed.width), m_y(designed.height) }; }

private:
    class Axis {
    public:
        struct Span {
            int low, high, need;
            int group; // controls of one size side by side keep one length; -1 for none
        };
        Axis() = default;
        Axis(double factor, int extent, int room, const std::vector<Span>& spans);

        bool squeezes() const { return !m_edges.empty(); }
        bool fits() const { return m_fits; }
        int operator()(int designed) const;

    private:
        // Pixels per unit of the design, stretch by stretch, at `shrunk` for the gaps.
        std::vector<double> densities(double shrunk) const;

        double m_factor { 1.0 };
        std::vector<Span> m_spans;
        std::vector<double> m_least; // what the texts across each stretch need of it
        std::vector<int> m_edges; // none: as designed
        std::vector<double> m_pixels; // where each edge lies on the screen
        bool m_fits { true };
    };

    Axis m_x, m_y;
};

#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>

// The arrows a picture button shows, drawn by the program itself so that they take any
// colour: a theme's icons come in the theme's own grey, which may vanish on its buttons.
class ArrowPicture {
public:
    enum Shape {
        none,
        left,
        right,
        doubleLeft,
        doubleRight
    };

    // Centred in `area`, in proportion to it, so it grows with the button.
    static void paint(QPainter& painter, const QRectF& area, Shape shape, const QColor& colour)
    {
        if (shape == none)
            return;
        const qreal height = std::min(area.width(), area.height()) * heightShare;
        const qreal width = height / 2;
        const bool twice = shape == doubleLeft || shape == doubleRight;
        const bool pointsLeft = shape == left || shape == doubleLeft;
        const qreal total = twice ? 2 * width : width;
        const QPointF corner(area.center().x() - total / 2, area.center().y() - height / 2);
        QPainterPath path;
        for (int copy = 0; copy < (twice ? 2 : 1); ++copy) {
            const qreal x = corner.x() + copy * width;
            const qreal tip = pointsLeft ? x : x + width;
            const qreal base = pointsLeft ? x + width : x;
            path.moveTo(tip, corner.y() + height / 2);
            path.lineTo(base, corner.y());
            path.lineTo(base, corner.y() + height);
            path.closeSubpath();
        }
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, colour);
        painter.restore();
    }

private:
    // Of the button's smaller side: about the size of a theme's 16-pixel icon on the
    // designed buttons.
    static constexpr qreal heightShare = 0.42;
};

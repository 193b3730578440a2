#pragma once

#include "core/Contrast.h"
#include "platform/IWindow.h"
#include "platform/qt/ArrowPicture.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// A push button that can be marked (bold text in a frame, as a calendar marks today), may show
// an arrow instead of a text, and whose keyboard focus shows as a ring.
//
// The face and the text come from the desktop's palette; what this button draws on them is
// chosen so that it stands out under any palette: the designed colour where it does, else the
// palette's highlight, else the designed hue lightened, else the text colour. A button that sits on a surface with a colour of the program's own (a navy
// canvas) and would melt into it gets an edge in its text colour.
class ButtonWidget final : public QPushButton {
public:
    static inline const QColor focusRing { 200, 80, 0 };
    static inline const QColor markFrame { 0, 0, 128 };
    // The same hues lightened, for a face too dark for the designed ones.
    static inline const QColor focusRingOnDark { 255, 160, 64 };
    static inline const QColor markFrameOnDark { 120, 170, 255 };
    static constexpr int ringWidth = 2;
    static constexpr int markInset = 4;
    // A selection's signs, in their own hue, lie inside today's frame.
    static inline const QColor selectionSign { 0, 110, 40 };
    static inline const QColor selectionSignOnDark { 110, 230, 140 };
    static constexpr int signInset = 6;
    // As PushButton::Sign counts them.
    enum Sign {
        noSign,
        startSign,
        endSign,
        startAndEndSign,
        inBandSign,
        chosenSign
    };
    static constexpr int noteInset = 2;
    static constexpr int noteSide = 8;

    using QPushButton::QPushButton;

    void setMarked(bool marked)
    {
        if (marked == m_marked)
            return;
        m_marked = marked;
        QFont bold = font();
        bold.setBold(marked);
        setFont(bold);
        update();
    }
    bool isMarked() const { return m_marked; }

    void setSign(int sign)
    {
        if (sign == m_sign)
            return;
        m_sign = sign;
        update();
    }
    int sign() const { return m_sign; }
    void setLeavesControlEnter(bool leaves) { m_leavesControlEnter = leaves; }
    void setOnPointerEntered(std::function<void()> entered) { m_pointerEntered = std::move(entered); }
    void setOnShiftPress(std::function<void()> pressed) { m_shiftPressed = std::move(pressed); }
    // A noted button shows a corner turned down at its top right (its top left, right to
    // left): a shape, in the mark's colour.
    void setNoted(bool noted)
    {
        if (noted == m_noted)
            return;
        m_noted = noted;
        update();
    }
    bool isNoted() const { return m_noted; }
    // The corner's triangle, in the button's own coordinates.
    QPolygonF notedCorner() const
    {
        const SizeScale scale = IWindow::sizeScale();
        const qreal inset = scale(noteInset), side = scale(noteSide);
        const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        if (isRightToLeft())
            return QPolygonF({ r.topLeft(), r.topLeft() + QPointF(side, 0), r.topLeft() + QPointF(0, side) });
        return QPolygonF({ r.topRight(), r.topRight() - QPointF(side, 0), r.topRight() + QPointF(0, side) });
    }

    void setArrow(ArrowPicture::Shape arrow)
    {
        if (arrow == m_arrow)
            return;
        m_arrow = arrow;
        update();
    }
    ArrowPicture::Shape arrow() const { return m_arrow; }

    // The colours drawn now, as the palette and the surface below give them.
    QColor ringColor() const
    {
        const QPalette colours = currentColours();
        std::vector<QColor> behind = drawnFace();
        behind.push_back(backdrop());
        return legible({ focusRing, colours.color(QPalette::Highlight), focusRingOnDark,
                           colours.color(QPalette::ButtonText) },
            behind, Contrast::nonText);
    }
    QColor markColor() const
    {
        const QPalette colours = currentColours();
        return legible({ markFrame, colours.color(QPalette::Highlight), markFrameOnDark,
                           colours.color(QPalette::ButtonText) },
            drawnFace(), Contrast::nonText);
    }
    QColor signColor() const
    {
        const QPalette colours = currentColours();
        return legible({ selectionSign, colours.color(QPalette::Highlight), selectionSignOnDark,
                           colours.color(QPalette::ButtonText) },
            drawnFace(), Contrast::nonText);
    }
    QColor arrowColor() const
    {
        // A foreground set on a picture button, for a text it never shows, gives way here
        // when it would vanish on the face.
        const QPalette colours = currentColours();
        return legible({ colours.color(QPalette::ButtonText), colours.color(QPalette::Text),
                           colours.color(QPalette::WindowText) },
            drawnFace(), isEnabled() ? Contrast::nonText : disabledPicture);
    }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        QPushButton::enterEvent(event);
        if (m_pointerEntered)
            m_pointerEntered();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Before the press moves the focus, so a listener still sees where it stood.
        if (m_shiftPressed && event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier))
            m_shiftPressed();
        QPushButton::mousePressEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_leavesControlEnter && (event->modifiers() & Qt::ControlModifier)) {
                event->ignore();
                return;
            }
            click();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // A plain Qt button moves the focus like Tab; here the window decides.
            event->ignore();
            return;
        default:
            QPushButton::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (isFlat())
            return;
        // The marks grow with the button, as its text does.
        const SizeScale scale = IWindow::sizeScale();
        QPainter painter(this);
        painter.setBrush(Qt::NoBrush);
        if (const std::optional<QColor> edge = edgeColor()) {
            painter.setPen(QPen(*edge, 1));
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        ArrowPicture::paint(painter, QRectF(rect()), m_arrow, arrowColor());
        if (m_noted) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(markColor());
            painter.drawPolygon(notedCorner());
            painter.setBrush(Qt::NoBrush);
        }
        if (m_marked) {
            const int inset = scale(markInset);
            painter.setPen(QPen(markColor(), scale(2)));
            painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        }
        paintSign(painter, scale);
        if (hasFocus()) {
            const int width = scale(ringWidth);
            painter.setPen(QPen(ringColor(), width));
            const qreal half = width / 2.0;
            painter.drawRect(QRectF(rect()).adjusted(1 + half, 1 + half, -1 - half, -1 - half));
        }
    }

private:
    // WCAG asks nothing of a disabled control; its arrow still shows, faintly.
    static constexpr double disabledPicture = 1.5;

    void paintSign(QPainter& painter, const SizeScale& scale) const
    {
        if (m_sign == noSign)
            return;
        const QColor colour = signColor();
        const QRectF inside = QRectF(rect()).adjusted(scale(signInset), scale(signInset), -scale(signInset), -scale(signInset));
        const qreal bar = scale(3);
        painter.fillRect(QRectF(inside.left(), inside.bottom() - bar, inside.width(), bar), colour);
        const qreal corner = scale(6);
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        const auto fillCorner = [&](bool leading) {
            const bool left = leading != mirrored;
            const qreal x = left ? inside.left() : inside.right();
            const qreal toward = left ? corner : -corner;
            const QPointF points[] = { { x, inside.top() }, { x + toward, inside.top() }, { x, inside.top() + corner } };
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(points, 3);
            painter.setBrush(Qt::NoBrush);
        };
        if (m_sign == startSign || m_sign == startAndEndSign)
            fillCorner(true);
        if (m_sign == endSign || m_sign == startAndEndSign)
            fillCorner(false);
        if (m_sign == chosenSign) {
            // A tick in the trailing top corner.
            const qreal x = mirrored ? inside.left() + corner : inside.right();
            const qreal top = inside.top();
            const QPointF tick[] = { { x - corner, top + corner * 0.5 }, { x - corner * 0.6, top + corner },
                { x, top } };
            painter.setPen(QPen(colour, scale(2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(tick, 3);
        }
    }

    static Rgb toRgb(const QColor& colour) { return { colour.red(), colour.green(), colour.blue() }; }

    static QColor legible(std::initializer_list<QColor> preferred, const std::vector<QColor>& backgrounds,
        double minimum)
    {
        std::vector<Rgb> candidates;
        for (const QColor& colour : preferred)
            candidates.push_back(toRgb(colour));
        std::vector<Rgb> behind;
        for (const QColor& colour : backgrounds)
            behind.push_back(toRgb(colour));
        const Rgb chosen = Contrast::firstLegible(candidates, behind, minimum);
        return { chosen.red, chosen.green, chosen.blue };
    }

    // The palette in the group (active, inactive, disabled) this button is drawn in.
    QPalette currentColours() const
    {
        QStyleOption option;
        option.initFrom(this);
        return option.palette;
    }

    // The face as the style draws it, at the top, middle and bottom: a style shades it, and
    // lightens a dark one (Fusion does), so the palette's button colour is not what shows.
    std::vector<QColor> drawnFace() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        option.state &= ~QStyle::State_HasFocus;
        const FaceKey key { option.palette.color(QPalette::Button).rgba(), option.palette.currentColorGroup(),
            option.state, size() };
        if (m_face.key != key || m_face.colours.empty()) {
            QImage bevel(size(), QImage::Format_ARGB32_Premultiplied);
            bevel.fill(Qt::transparent);
            {
                QPainter painter(&bevel);
                style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
            }
            const int x = bevel.width() / 2;
            m_face = { key, {} };
            for (const int y : { markInset, bevel.height() / 2, bevel.height() - 1 - markInset })
                m_face.colours.push_back(bevel.pixelColor(x, std::clamp(y, 0, bevel.height() - 1)));
        }
        return m_face.colours;
    }

    // The nearest surface below that fills its own background; a window's own colour is the
    // theme's, and its buttons are the theme's business.
    const QWidget* surfaceBelow() const
    {
        for (const QWidget* below = parentWidget(); below && !below->isWindow(); below = below->parentWidget()) {
            if (below->autoFillBackground())
                return below;
        }
        return nullptr;
    }

    QColor backdrop() const
    {
        const QWidget* surface = surfaceBelow();
        return surface ? surface->palette().color(surface->backgroundRole()) : window()->palette().color(QPalette::Window);
    }

    std::optional<QColor> edgeColor() const
    {
        const QWidget* surface = surfaceBelow();
        if (!surface)
            return std::nullopt;
        const QPalette colours = currentColours();
        const QColor behind = surface->palette().color(surface->backgroundRole());
        const std::vector<QColor> face = drawnFace();
        if (std::all_of(face.begin(), face.end(), [&](const QColor& shade) {
                return Contrast::ratio(toRgb(shade), toRgb(behind)) >= Contrast::nonText;
            }))
            return std::nullopt;
        return legible({ colours.color(QPalette::ButtonText), colours.color(QPalette::WindowText) }, { behind },
            Contrast::nonText);
    }

    struct FaceKey {
        QRgb button;
        QPalette::ColorGroup group;
        QStyle::State state;
        QSize size;
        bool operator==(const FaceKey&) const = default;
    };
    struct Face {
        FaceKey key;
        std::vector<QColor> colours;
    };

    bool m_marked { false };
    int m_sign { noSign };
    bool m_leavesControlEnter { false };
    std::function<void()> m_pointerEntered;
    std::function<void()> m_shiftPressed;
    bool m_noted { false };
    ArrowPicture::Shape m_arrow { ArrowPicture::none };
    mutable Face m_face {};
};

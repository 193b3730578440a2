#pragma once

#include "core/Contrast.h"
#include "platform/IWindow.h"
#include "platform/qt/ArrowPicture.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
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
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Ctrl+Enter is the window's: it ends a choice, whichever button has the focus.
            if (event->modifiers() & Qt::ControlModifier) {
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
        if (m_marked) {
            const int inset = scale(markInset);
            painter.setPen(QPen(markColor(), scale(2)));
            painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        }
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
    ArrowPicture::Shape m_arrow { ArrowPicture::none };
    mutable Face m_face {};
};

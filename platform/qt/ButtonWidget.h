#pragma once

#include "platform/IWindow.h"

#include <QColor>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

// A push button that can be marked (bold text in a frame, as a calendar marks today) and
// whose keyboard focus shows as a ring that stands out on a navy canvas and on the light
// button face alike (at least 3:1 against both).
class ButtonWidget final : public QPushButton {
public:
    static inline const QColor focusRing { 200, 80, 0 };
    static inline const QColor markFrame { 0, 0, 128 };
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

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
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
        if (!m_marked && !hasFocus())
            return;
        // The marks grow with the button, as its text does.
        const SizeScale scale = IWindow::sizeScale();
        QPainter painter(this);
        painter.setBrush(Qt::NoBrush);
        if (m_marked) {
            const int inset = scale(markInset);
            painter.setPen(QPen(markFrame, scale(2)));
            painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        }
        if (hasFocus()) {
            const int width = scale(ringWidth);
            painter.setPen(QPen(focusRing, width));
            const qreal half = width / 2.0;
            painter.drawRect(QRectF(rect()).adjusted(1 + half, 1 + half, -1 - half, -1 - half));
        }
    }

private:
    bool m_marked { false };
};

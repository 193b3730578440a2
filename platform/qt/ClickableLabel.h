#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>

// A label that tells of a press of the main mouse button on it, once something listens.
class ClickableLabel final : public QLabel {
public:
    using QLabel::QLabel;

    void setOnClick(std::function<void()> onClick)
    {
        m_onClick = std::move(onClick);
        setCursor(m_onClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Copied: the handler may delete this label's window.
        const auto handler = m_onClick;
        if (handler && event->button() == Qt::LeftButton) {
            event->accept();
            handler();
            return;
        }
        QLabel::mousePressEvent(event);
    }

private:
    std::function<void()> m_onClick;
};

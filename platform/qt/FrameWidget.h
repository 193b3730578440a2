#pragma once

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QWidget>

#include <functional>

// The top-level widget of a frame window: its client fills it, the window manager's close
// button becomes the frame's own close(), and keys and wheel turns no control took go to
// the frame.
class FrameWidget : public QWidget {
public:
    // One wheel notch, as the toolkit measures it.
    static constexpr int unitsPerNotch = 120;

    std::function<void()> onClose;
    std::function<bool(const QKeyEvent&)> onKey;
    // Whole notches, down (towards the user) positive; with Shift held or not.
    std::function<void(int notches, bool shift)> onWheel;

    void setClient(QWidget* client)
    {
        m_client = client;
        client->setParent(this);
        client->setGeometry(rect());
        client->show();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (m_client)
            m_client->setGeometry(rect());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Copied: the handler may close the frame, which lets go of it.
        const auto handler = onKey;
        if (handler && handler(*event))
            event->accept();
        else
            QWidget::keyPressEvent(event);
    }

    void wheelEvent(QWheelEvent* event) override
    {
        const auto handler = onWheel;
        if (!handler) {
            QWidget::wheelEvent(event);
            return;
        }
        event->accept();
        // A touchpad sends small deltas: they add up to a notch. Some platforms turn a
        // vertical turn with Shift into a horizontal one.
        const QPoint delta = event->angleDelta();
        m_wheelUnits += delta.y() != 0 ? delta.y() : delta.x();
        const int notches = m_wheelUnits / unitsPerNotch;
        m_wheelUnits -= notches * unitsPerNotch;
        if (notches != 0)
            handler(-notches, event->modifiers() & Qt::ShiftModifier);
    }

    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        // Laid out for one size. Qt's own title bar (Wayland without the compositor's
        // decorations) offers a maximise button whatever the window asks: it gets nowhere.
        constexpr Qt::WindowStates resized = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (event->type() == QEvent::WindowStateChange && (windowState() & resized))
            setWindowState(windowState() & ~resized);
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (const auto handler = onClose)
            handler();
    }

private:
    QPointer<QWidget> m_client;
    int m_wheelUnits { 0 };
};

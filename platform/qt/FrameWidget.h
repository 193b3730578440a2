#pragma once

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include <functional>

// The top-level widget of a frame window: its client fills it, the window manager's close
// button becomes the frame's own close(), and keys no control took go to the frame.
class FrameWidget : public QWidget {
public:
    std::function<void()> onClose;
    std::function<bool(const QKeyEvent&)> onKey;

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

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (const auto handler = onClose)
            handler();
    }

private:
    QPointer<QWidget> m_client;
};

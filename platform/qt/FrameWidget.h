#pragma once

#include <QCloseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include <functional>

// The top-level widget of a frame window: its client fills it, and the window manager's
// close button becomes the frame's own close().
class FrameWidget : public QWidget {
public:
    std::function<void()> onClose;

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

    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (onClose)
            onClose();
    }

private:
    QPointer<QWidget> m_client;
};

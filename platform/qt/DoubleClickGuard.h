#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The second click of a double-click counts only in the window that received the first.
// A window may open or close under the pointer between the two (a calendar opened over
// "Select Date", or closed by a chosen day that lay over it), and the second click would
// then press whatever lies there now. It reaches the toolkit as a press marked as part of a
// double-click, which widgets ignore, and a double-click event, which they treat as a press.
class DoubleClickGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (!(static_cast<const QMouseEvent*>(event)->flags() & Qt::MouseEventCreatedDoubleClick))
                m_firstClickWindow = widget->window();
            break;
        case QEvent::MouseButtonDblClick:
            return widget->window() != m_firstClickWindow;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<const QWidget> m_firstClickWindow;
};

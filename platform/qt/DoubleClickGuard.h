#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

// Drops the second click of a double-click whose first click opened a window. Such a window
// (a calendar, say) may open right under the pointer, and the second click would then press
// whatever lies there. The second click reaches the toolkit as a press marked as part of a
// double-click, which widgets ignore, and a double-click event, which they treat as a press.
// A single click after the window has appeared is an ordinary press and counts at once.
class DoubleClickGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (const auto* widget = qobject_cast<const QWidget*>(watched); widget && widget->isWindow())
                m_windowOpenedSincePress = true;
            break;
        case QEvent::MouseButtonPress:
            if (!(static_cast<const QMouseEvent*>(event)->flags() & Qt::MouseEventCreatedDoubleClick))
                m_windowOpenedSincePress = false;
            break;
        case QEvent::MouseButtonDblClick:
            return m_windowOpenedSincePress;
        default:
            break;
        }
        return false;
    }

private:
    bool m_windowOpenedSincePress { false };
};

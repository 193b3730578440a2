#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Ends a start-up probe at its first frame: once a window is exposed (on a real X server,
// once the window manager has mapped it) and the event loop is idle, every window closes.
// Every probe, ours and the peers, ends by this same rule.
class FirstFrame final : public QObject {
public:
    FirstFrame() { QApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !m_seen) {
            if (const auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
                m_seen = true;
                QTimer::singleShot(0, [] {
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        widget->close();
                    QApplication::quit();
                });
            }
        }
        return false;
    }

private:
    bool m_seen { false };
};

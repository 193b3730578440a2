#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>

#include <functional>

// Tells when a widget loses the focus to another control of its window. A window that loses
// the keyboard to another, or a menu that pops up over it, takes nothing from the widget.
class FocusLossWatch final : public QObject {
public:
    FocusLossWatch(QObject* watched, std::function<void()> onLoss)
        : QObject(watched)
        , m_onLoss(std::move(onLoss))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                const auto handler = m_onLoss; // copied: the handler may hide the widget
                handler();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onLoss;
};

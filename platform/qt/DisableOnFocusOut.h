#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Disables a widget once it loses the keyboard focus. Disabling the focused widget at once
// would hand the focus to the next control in the Tab order, and a screen reader would
// announce that control, though the focus is only passing through on its way elsewhere.
class DisableOnFocusOut final : public QObject {
public:
    // Disables `widget` now, or, while it has the focus, as soon as it loses it.
    static void disable(QWidget& widget)
    {
        if (!widget.hasFocus()) {
            widget.setEnabled(false);
            return;
        }
        if (!pending(widget))
            widget.installEventFilter(new DisableOnFocusOut(widget));
    }
    // Enables `widget`, and forgets a pending disable.
    static void enable(QWidget& widget)
    {
        delete pending(widget);
        widget.setEnabled(true);
    }
    static bool isPending(const QWidget& widget) { return pending(widget) != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            static_cast<QWidget*>(watched)->setEnabled(false);
            deleteLater();
        }
        return false;
    }

private:
    static constexpr char name[] = "dorvex-disable-on-focus-out";

    explicit DisableOnFocusOut(QWidget& widget)
        : QObject(&widget)
    {
        setObjectName(name);
    }
    // Found by name: without the meta-object compiler a cast would take any child.
    static QObject* pending(const QWidget& widget)
    {
        return widget.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    }
};

#pragma once

#include "platform/IWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <stdexcept>
#include <string>

// Presses a control with the mouse, as a user would.
inline void click(const IWindow& control)
{
    QTest::mouseClick(control.widget(), Qt::LeftButton);
}

// A key, or each character of `text` as a key, as the control with the keyboard receives
// it, in whichever window has it.
inline QWidget& keyboardHolder()
{
    QWidget* const focused = QApplication::focusWidget();
    if (!focused)
        throw std::runtime_error("nothing has the keyboard");
    return *focused;
}
inline void pressFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&keyboardHolder(), key, modifiers);
}
inline void typeFocused(const std::string& text)
{
    for (const char c : text) // each goes where the one before it left the keyboard
        QTest::keyClicks(&keyboardHolder(), QString(QChar(c)));
}
// The control with the keyboard, as a screen reader names it.
inline QString focusedName()
{
    const QWidget* const focused = QApplication::focusWidget();
    return focused ? focused->accessibleName() : "nothing has the focus";
}

// The windows on screen.
inline int visibleWindows()
{
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() ? 1 : 0;
    return count;
}

// Lets the event loop run what was queued: deferred deletions above all.
inline void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Turns the wheel by `units` (120 a notch; up positive, as Qt counts) over a window. The
// toolkit hands a real turn that a control ignores on to the frame; a made-up event goes only
// where it is sent, so it is sent to the frame.
inline void turnWheel(QWidget& frame, int units, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF centre = QPointF(frame.rect().center());
    QWheelEvent event(centre, frame.mapToGlobal(centre), QPoint(), QPoint(0, units), Qt::NoButton, modifiers,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&frame, &event);
}
inline void turnWheel(const IWindow& frame, int units, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    turnWheel(*frame.widget(), units, modifiers);
}

// Turns the wheel over the middle of a control as the toolkit delivers a real turn: to the
// innermost widget there, then to each parent in turn until one handles and accepts it or
// the window is reached.
inline void turnWheelOver(const IWindow& control, int units)
{
    QWidget& outer = *control.widget();
    const QPoint centre = outer.rect().center();
    QWidget* const innermost = outer.childAt(centre) ? outer.childAt(centre) : &outer;
    const QPointF global = QPointF(outer.mapToGlobal(centre));
    for (QWidget* widget = innermost; widget; widget = widget->parentWidget()) {
        QWheelEvent event(QPointF(widget->mapFromGlobal(global.toPoint())), global, QPoint(), QPoint(0, units),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        const bool handled = QApplication::sendEvent(widget, &event);
        if ((handled && event.isAccepted()) || widget->isWindow())
            return;
    }
}

// Whether some accessible object under `node` reads `text` whole, as its name or its text.
inline bool readsWhole(QAccessibleInterface* node, const QString& text)
{
    if (!node)
        return false;
    if (node->text(QAccessible::Name) == text)
        return true;
    if (QAccessibleTextInterface* lines = node->textInterface(); lines && lines->text(0, lines->characterCount()) == text)
        return true;
    for (int i = 0; i < node->childCount(); ++i) {
        if (readsWhole(node->child(i), text))
            return true;
    }
    return false;
}

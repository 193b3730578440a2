#pragma once

#include "platform/IWindow.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

// Presses a control with the mouse, as a user would.
inline void click(const IWindow& control)
{
    QTest::mouseClick(control.widget(), Qt::LeftButton);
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

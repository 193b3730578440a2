#pragma once

#include "platform/IWindow.h"

#include <QApplication>
#include <QTest>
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

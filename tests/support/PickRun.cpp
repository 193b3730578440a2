#include "support/PickRun.h"

#include "platform/Application.h"
#include "shell/DatePick.h"
#include "support/GuiHelpers.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace {

// The one window on screen.
QWidget* shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

PickRun::PickRun(const Invocation& invocation, std::function<void(QWidget& window)> user)
{
    // Whatever happens in the window, the pick must end for the caller to go on.
    QTimer::singleShot(0, [this, user] {
        QWidget* const window = shownWindow();
        m_userRan = window && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
        if (m_userRan)
            user(*window);
        for (QWidget* left : QApplication::topLevelWidgets())
            left->close();
    });
    result = pickDate(Application::current(), invocation);
    picked = result.day;
    days = result.days;
    settle();
    if (!m_userRan)
        throw std::runtime_error("no calendar came up with the keyboard");
}

#include "platform/Application.h"
#include "shell/DatePick.h"
#include "support/FixedToday.h"
#include "support/GuiHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <sstream>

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

// Runs the pick with `user` acting once the calendar is up and has the keyboard.
struct Pick {
    FixedToday today { 2026, 12, 16 };
    std::ostringstream out;
    int code { -1 };

    Pick(std::optional<DateValue> day, const std::string& format, std::function<void(QWidget&)> user)
    {
        QTimer::singleShot(0, [user] {
            QWidget* window = shownWindow();
            const bool ready = window && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
            EXPECT_TRUE(ready) << "no calendar came up with the keyboard";
            if (ready)
                user(*window);
            // Whatever happened, the pick must end for the test to go on.
            for (QWidget* left : QApplication::topLevelWidgets())
                left->close();
        });
        code = pickDate(Application::current(), day, format, out);
        settle();
    }
};

void key(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

TEST(DatePick, AChosenDayIsPrintedInTheFormatAndEndsWithZero)
{
    const Pick pick(DateValue(2, 14, 2015), "%Y-%m-%d %A", [](QWidget& window) {
        EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Saturday 14 February 2015");
        EXPECT_TRUE(window.windowTitle().contains("12-16-26")) << "the title keeps today";
        key(Qt::Key_Right);
        key(Qt::Key_Return);
    });
    EXPECT_EQ(pick.code, 0);
    EXPECT_EQ(pick.out.str(), "2015-02-15 Sunday\n");
}

TEST(DatePick, WithoutADateItOpensOnTodayAndPrintsEightDigits)
{
    const Pick pick(std::nullopt, "%Y%m%d", [](QWidget&) {
        EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Wednesday 16 December 2026, today");
        key(Qt::Key_Space);
    });
    EXPECT_EQ(pick.code, 0);
    EXPECT_EQ(pick.out.str(), "20261216\n");
}

TEST(DatePick, EscapeOrClosingTheWindowPrintsNothingAndEndsWithOne)
{
    const Pick escaped(DateValue(12, 31, 9999), "%Y", [](QWidget&) { key(Qt::Key_Escape); });
    EXPECT_EQ(escaped.code, 1);
    EXPECT_EQ(escaped.out.str(), "");

    const Pick closed(std::nullopt, "%Y", [](QWidget& window) { window.close(); });
    EXPECT_EQ(closed.code, 1);
    EXPECT_EQ(closed.out.str(), "");
}

} // namespace

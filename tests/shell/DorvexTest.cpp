/*
 * Examines the main window by itself, without opening a calendar: its frame, the numbers and texts
 * of its controls, the links between them, and its signals when a text changes or the window
 * closes. Each test builds its own window through one helper, which leaves notification off; the
 * tests that listen for signals call initializePart first. Positions are checked both in the
 * desktop's coordinates, where y grows upwards from the bottom, and in Qt's, where it grows
 * downwards from the top.
 */
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/PushButton.h"
#include "platform/StaticText.h"
#include "platform/TextField.h"
#include "shell/CalendarVariable.h"
#include "shell/Dorvex.h"
#include "shell/DorvexCalendarFactoryFactory.h"
#include "shell/Startup.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <iterator>
#include <memory>
#include <string>

namespace {

// Ownership goes to the caller. A window that is to delete itself must first be taken out of the
// pointer with release(), as the closing test does.
std::unique_ptr<Dorvex> makeMainWindow(unsigned long id = 15000)
{
    return std::make_unique<Dorvex>(id, IWindow::desktopWindow(), nullptr, Dorvex::defaultFramingSpec(),
        Dorvex::defaultStyle(), Dorvex::defaultTitle());
}

TEST(MainWindow, KeepsItsDesignedSize)
{
    const auto window = makeMainWindow();
    EXPECT_EQ(window->widget()->minimumSize(), window->widget()->maximumSize());
    // The framing rectangle, 381 by 239, measures the outer frame. Taking off 8 for the sides and
    // 30 for the height leaves 373 by 209 for the widget.
    EXPECT_EQ(window->widget()->size(), QSize(381 - 8, 239 - 30));
}

TEST(MainWindow, TakesItsIdsFromTheFirstMainWindow)
{
    const auto first = makeMainWindow(15000);
    // Asks for 16000 but is expected to carry the first window's numbers. The number is kept in a
    // static member, so it is shared by the windows of the whole process, including those other
    // tests have made; the helper's default of 15000 agrees with it.
    const auto second = makeMainWindow(16000);
    EXPECT_EQ(Dorvex::partWindowId, 15000u);
    for (const Dorvex* window : { first.get(), second.get() }) {
        EXPECT_EQ(window->id(), 15000u);
        EXPECT_EQ(window->clientCanvas().id(), 32776u);
        EXPECT_EQ(window->dateField().id(), 15001u);
        EXPECT_EQ(window->yyyymmddField().id(), 15002u);
        EXPECT_EQ(window->selectDateButton().id(), 15003u);
        EXPECT_EQ(window->dateLabel().id(), 15004u);
        EXPECT_EQ(window->yyyymmddLabel().id(), 15005u);
    }
}

TEST(MainWindow, WiresItsFiveNamedLinksInOrderBetweenTheirEnds)
{
    // Sources and targets are held as plain addresses because the ends have unrelated types. The
    // table's order is part of the check, since row n is compared with connections()[n]. The owner
    // link is the one row that expects a default-made trigger; the others name the notification
    // that sets them off.
    const auto window = makeMainWindow();
    struct Expected {
        const Connection* link;
        const void* source;
        const void* target;
        NotificationId trigger;
    };
    const Expected links[] = {
        { &window->selectDateConnection(), &window->selectDateButton(), &window->calendarFactory(),
            PushButton::buttonPressedId },
        { &window->ownerConnection(), &window->clientCanvas(), &window->calendarVariable(), NotificationId() },
        { &window->newCalendarConnection(), &window->calendarFactory(), &window->calendarVariable(),
            DorvexCalendarFactoryFactory::newObjectCreatedId },
        { &window->dateConnection(), &window->calendarVariable(), &window->dateField(), Calendar::CalDateSelected },
        { &window->yyyymmddConnection(), &window->calendarVariable(), &window->yyyymmddField(),
            Calendar::CalyyyymmddString },
    };
    // Stops the test on a different count, because the loop below indexes connections() by the
    // table's size.
    ASSERT_EQ(window->connections().size(), std::size(links));
    for (std::size_t n = 0; n < std::size(links); ++n) {
        SCOPED_TRACE("link " + std::to_string(n + 1));
        const Connection& link = *window->connections()[n];
        EXPECT_EQ(&link, links[n].link);
        EXPECT_EQ(link.source(), links[n].source);
        EXPECT_EQ(link.target(), links[n].target);
        EXPECT_EQ(link.trigger(), links[n].trigger);
    }
}

TEST(MainWindow, SitsThirtyPixelsFromTheTopLeftOfTheDesktop)
{
    // The expected numbers hold for this height only. The rectangle starts at y 499 and is 239
    // high, so its top is at 738, which is 768 - 738 = 30 pixels below the top of the screen. Its
    // right edge is at 30 + 381 = 411.
    ASSERT_EQ(IWindow::desktopWindow()->size().height, 768);
    EXPECT_EQ(Dorvex::defaultFramingSpec(), IRectangle(30, 499, 381, 239));
    const auto window = makeMainWindow();
    const IRectangle frame = window->frameRect();
    EXPECT_EQ(frame.minimum(), (IPoint { 30, 499 }));
    EXPECT_EQ(frame.maximum(), (IPoint { 411, 738 }));
    EXPECT_EQ(window->widget()->frameGeometry().topLeft(), QPoint(30, 30)) << "the outer frame, in Qt's coordinates";
    EXPECT_EQ(window->title(), "Calendar Application");
}

TEST(MainWindow, ShowsTheButtonTheCaptionsAndTwoEmptyFields)
{
    const auto window = makeMainWindow();
    EXPECT_EQ(window->selectDateButton().text(), "Select Date");
    EXPECT_EQ(window->dateLabel().text(), "MM-DD-YY");
    EXPECT_EQ(window->yyyymmddLabel().text(), "YYYYMMDD");
    EXPECT_EQ(window->dateField().text(), "");
    EXPECT_EQ(window->yyyymmddField().text(), "");
    EXPECT_EQ(window->client(), &window->clientCanvas());
}

TEST(MainWindow, EveryControlLiesInsideTheClientAreaMeasuredFromItsBottomLeft)
{
    const auto window = makeMainWindow();
    window->show();
    const QWidget* canvas = window->clientCanvas().widget();
    const QRect client = canvas->rect();
    const QWidget* button = window->selectDateButton().widget();
    // The 47 reaches from the canvas's bottom up to the button's top edge. The button is 30 high,
    // so 17 pixels remain below it.
    EXPECT_EQ(button->geometry(), QRect(139, client.height() - 47, 95, 30));
    for (const IWindow* control : std::initializer_list<const IWindow*> { &window->dateField(),
             &window->yyyymmddField(), &window->selectDateButton(), &window->dateLabel(), &window->yyyymmddLabel() })
        EXPECT_TRUE(client.contains(control->widget()->geometry())) << control->id();

    // Resizing keeps each control's distance from the bottom-left corner.
    window->widget()->resize(window->widget()->width() + 40, window->widget()->height() + 50);
    EXPECT_EQ(button->geometry(), QRect(139, canvas->height() - 47, 95, 30));
}

TEST(MainWindow, SettingATextSignalsOnceAndNothingWhileNotificationIsOff)
{
    const auto window = makeMainWindow();
    Recorder spy;
    spy.startWatching(window->dateField());
    spy.startWatching(window->dateLabel());
    window->dateField().setText("12-16-26");
    EXPECT_TRUE(spy.entries.empty()) << "notification is off until initializePart";

    window->initializePart();
    // The field was given this same text above, and it still signals now, so setting a text
    // signals even when nothing changes. The count of 2 below is one for the field and one for the
    // label.
    window->dateField().setText("12-16-26");
    window->dateLabel().setText("Date");
    EXPECT_EQ(spy.count(IWindow::textChangedId), 2);
    EXPECT_EQ(spy.entries[0].notifier, &window->dateField());
    EXPECT_EQ(spy.entries[1].notifier, &window->dateLabel());
}

TEST(MainWindow, ClosingSignalsAtOnceAndReleasesTheObjectOnlyAfterwards)
{
    // With setAutoDeleteObject(true) the window deletes itself after closing, so the unique_ptr
    // must give it up, or it would be deleted twice.
    Dorvex* window = makeMainWindow().release();
    window->initializePart();
    window->setAutoDeleteObject(true);
    window->show();
    Recorder spy;
    spy.startWatching(*window);
    bool aliveDuringSignal = false;
    spy.onEvent = [&](const INotificationEvent& event) {
        // Calling isClosed() from inside the signal shows two things at once: the object can still
        // be used, and it already counts as closed.
        if (event.notificationId() == IWindow::windowDestroyedId)
            aliveDuringSignal = window->isClosed();
    };

    // The signal arrives before close() returns, but the deletion waits for processEvents() below.
    // After that `window` points to nothing and must not be used; the recorder has dropped it from
    // its list by itself.
    window->close();
    EXPECT_TRUE(aliveDuringSignal);
    EXPECT_EQ(spy.count(IWindow::windowDestroyedId), 1);
    EXPECT_TRUE(spy.isWatching(*window)) << "still there until the event is handled";
    QApplication::processEvents();
    EXPECT_EQ(spy.count(NotifierBase::deletingId), 1);
    EXPECT_TRUE(spy.watched().empty());
}

} // namespace

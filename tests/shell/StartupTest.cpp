/*
 * Runs the program's start with builders that succeed, fail or throw, and checks the exit status,
 * the messages shown and the windows left. A scripted message box answers in the user's place, so
 * no test waits for a click. Where a window does appear, a zero-delay timer set while it is built
 * closes it once the event loop runs, which lets startUp return.
 */
#include "core/IException.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/PushButton.h"
#include "shell/Startup.h"
#include "support/GuiHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace {

// Builds the real main window after `failures` failed attempts, and closes it as soon as the
// event loop runs, noting how many windows were on screen then.
struct Scenario {
    int failures { 0 };
    int attempts { 0 };
    // Stays -1 if the timer never ran, which differs from seeing no window.
    int windowsSeen { -1 };
    std::vector<std::string> messages;

    // The function keeps a pointer to this scenario, which must outlive startUp. With failures at
    // 2, attempts 0 and 1 throw and the third builds, leaving attempts at 3.
    MainWindowBuilder builder()
    {
        return [this] {
            if (attempts++ < failures)
                throw IException("The main window could not be made.");
            auto window = buildMainWindow();
            // The raw pointer stays usable because the caller takes over the window and holds it
            // while the loop runs.
            QTimer::singleShot(0, [this, w = window.get()] {
                windowsSeen = visibleWindows();
                w->close();
            });
            return window;
        };
    }

    Scenario(int failures, std::vector<MessageBox::Response> answers)
        : failures(failures)
    {
        // Answers are used in order, one for each message. A message beyond the list makes at()
        // throw, so an empty list means that no box is expected.
        MessageBox::setScript([this, answers](const std::string& text) {
            messages.push_back(text);
            return answers.at(messages.size() - 1);
        });
    }
    // The script holds a pointer to this object and would outlast it if left set.
    ~Scenario() { MessageBox::setScript({}); }
};

TEST(StartUp, ASuccessfulBuildShowsOneWindowAndEndsWithZero)
{
    Scenario scenario(0, {});
    EXPECT_EQ(startUp(Application::current(), scenario.builder()), 0);
    EXPECT_EQ(scenario.windowsSeen, 1);
    EXPECT_TRUE(scenario.messages.empty());
    EXPECT_EQ(Application::current().openFrameCount(), 0u);
}

TEST(StartUp, TheMainWindowTakesTheTitleAskedForOrItsOwn)
{
    for (const auto& [asked, shown] : { std::pair<std::optional<std::string>, std::string> { "Birthdays", "Birthdays" },
             { std::nullopt, "Calendar Application" } }) {
        auto window = buildMainWindow(asked);
        EXPECT_EQ(window->title(), shown);
        EXPECT_EQ(window->widget()->windowTitle().toStdString(), shown);
        window->close();
    }
}

TEST(StartUp, ClosingTheMainWindowEndsTheProgramWhileACalendarIsOpen)
{
    Scenario scenario(0, {});
    int windowsWithCalendar = -1;
    const MainWindowBuilder withCalendar = [&] {
        auto window = buildMainWindow();
        QTimer::singleShot(0, [&windowsWithCalendar, w = window.get()] {
            click(w->selectDateButton());
            // Counted after the click and before the close: the main window and its calendar make
            // 2.
            windowsWithCalendar = visibleWindows();
            w->close();
        });
        return window;
    };
    EXPECT_EQ(startUp(Application::current(), withCalendar), 0);
    EXPECT_EQ(windowsWithCalendar, 2);
    EXPECT_EQ(visibleWindows(), 0);
    EXPECT_EQ(Application::current().openFrameCount(), 0u);
}

TEST(StartUp, RetryAfterAFailureBuildsAgainAndShowsOneWindow)
{
    Scenario scenario(2, { MessageBox::retry, MessageBox::retry });
    EXPECT_EQ(startUp(Application::current(), scenario.builder()), 0);
    EXPECT_EQ(scenario.attempts, 3);
    EXPECT_EQ(scenario.windowsSeen, 1);
    EXPECT_EQ(scenario.messages, (std::vector<std::string>(2, "The main window could not be made.")));
}

TEST(StartUp, CancelAfterAFailureEndsWithoutAWindow)
{
    Scenario scenario(1, { MessageBox::cancel });
    EXPECT_EQ(startUp(Application::current(), scenario.builder()), 1);
    EXPECT_EQ(scenario.attempts, 1);
    EXPECT_EQ(visibleWindows(), 0);
}

TEST(StartUp, AWindowFromAFailedAttemptIsNeverShown)
{
    Scenario scenario(0, { MessageBox::cancel });
    int windowsAtFailure = -1;
    // The finished window is destroyed as the exception leaves the builder; the count before the
    // throw shows that building alone puts nothing on screen.
    const MainWindowBuilder failsLate = [&]() -> std::unique_ptr<Dorvex> {
        const auto window = buildMainWindow();
        windowsAtFailure = visibleWindows();
        throw IException("initialisation failed");
    };
    EXPECT_EQ(startUp(Application::current(), failsLate), 1);
    EXPECT_EQ(windowsAtFailure, 0);
    EXPECT_EQ(visibleWindows(), 0);
}

TEST(StartUp, OtherFailuresAreNotOfferedForRetry)
{
    Scenario scenario(0, {});
    const MainWindowBuilder broken = []() -> std::unique_ptr<Dorvex> { throw std::logic_error("bug"); };
    EXPECT_THROW(startUp(Application::current(), broken), std::logic_error);
    // This check matters beside the one above: at() on the empty answers throws std::out_of_range,
    // itself a std::logic_error, so an unwanted message box could pass for the expected exception.
    EXPECT_TRUE(scenario.messages.empty());
}

} // namespace

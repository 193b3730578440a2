// The window system going away while a window is open: the toolkit's words for it become the
// program's one line and exit code 2, and everything else the toolkit says passes on.
#include "platform/qt/DisplayLossWatch.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string xLost = "dorvex: the connection to the X server was lost.";
const std::string waylandLost = "dorvex: the connection to the Wayland compositor was lost.";

// What Qt 6.4's platform plugins say before they end the program, and what they say on the way
// that is no loss.
const struct {
    const char* said;
    std::optional<std::string> line;
} toolkitWords[] = {
    { "The X11 connection broke (error 1). Did the X11 server die?", xLost },
    { "The X11 connection broke: I/O error (code 1)", xLost },
    { "The Wayland connection broke. Did the Wayland compositor die?", waylandLost },
    { "The Wayland connection experienced a fatal error: Protocol error", waylandLost },
    { "QXcbConnection: XCB error: 3 (BadWindow), sequence: 733, resource id: 0", std::nullopt },
    { "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", std::nullopt },
    { "Wayland does not support QWindow::requestActivate()", std::nullopt },
    { "qt.qpa.xcb: could not connect to display :97", std::nullopt },
    { "", std::nullopt },
};

std::vector<std::string> passedOn;
void keepPassedOn(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passedOn.push_back(message.toStdString());
}

// Where a death test's child writes its standard error, for the parent to read: named after
// the parent, which the child knows as its own parent.
std::string stderrFile(pid_t parent)
{
    return testing::TempDir() + "dorvex-display-loss-" + std::to_string(parent) + ".txt";
}

} // namespace

TEST(DisplayLossWatch, TheToolkitsWordsForABrokenConnectionNameTheWindowSystemThatWentAway)
{
    const DisplayLossWatch watch("dorvex");
    for (const auto& c : toolkitWords) {
        SCOPED_TRACE(c.said);
        EXPECT_EQ(watch.lineFor(c.said), c.line);
    }
    EXPECT_EQ(DisplayLossWatch("my-dorvex").lineFor(toolkitWords[0].said), "my-" + xLost) << "named after the program";
}

TEST(DisplayLossWatchDeathTest, ALostConnectionEndsTheProgramWithTwoAndOnlyItsOwnLine)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : toolkitWords) {
        if (!c.line)
            continue;
        SCOPED_TRACE(c.said);
        const std::string written = stderrFile(getpid());
        EXPECT_EXIT(
            {
                const int file = open(stderrFile(getppid()).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                dup2(file, STDERR_FILENO);
                const DisplayLossWatch watch("dorvex");
                qWarning("%s", c.said);
                std::_Exit(0); // the toolkit's own ending, had the watch let the program go on
            },
            testing::ExitedWithCode(DisplayLossWatch::lostExitCode), "");
        std::ifstream file(written);
        const std::string said { std::istreambuf_iterator<char>(file), {} };
        EXPECT_EQ(said, *c.line + "\n") << "the one line, and not the toolkit's";
        std::remove(written.c_str());
    }
}

TEST(DisplayLossWatch, EverythingElseTheToolkitSaysPassesOnAndTheProgramGoesOn)
{
    passedOn.clear();
    const QtMessageHandler before = qInstallMessageHandler(&keepPassedOn);
    std::vector<std::string> said;
    {
        const DisplayLossWatch watch("dorvex");
        const DisplayLossWatch inner("dorvex"); // as a test makes one while the program's watches
        for (const auto& c : toolkitWords) {
            if (!c.line) {
                qWarning("%s", c.said);
                said.push_back(c.said);
            }
        }
        qDebug("%s", "a debug line");
        said.push_back("a debug line");
    }
    EXPECT_EQ(passedOn, said);
    // Gone, the watches leave the handler they found.
    EXPECT_EQ(qInstallMessageHandler(before), &keepPassedOn);
}

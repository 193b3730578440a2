/*
 * Sets up the toolkit's application object with its watchers and keeps three lists of frame
 * pointers: open, waiting to close and waiting to be deleted. closeLater() and deleteLater() queue
 * a frame and post one runPending() to the event loop; run() and the destructor call it once more
 * for what is left. Frames report through frameCreated(), frameClosed() and frameGone(), which
 * keeps the lists free of frames that no longer exist.
 */
#include "platform/Application.h"

#include "core/IException.h"
#include "platform/IFrameWindow.h"
#include "platform/Translation.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/AccessibilityWatch.h"
#include "platform/qt/DisplayLossWatch.h"
#include "platform/qt/DoubleClickGuard.h"
#include "platform/qt/PlatformStartGuard.h"
#include "platform/qt/SharedPaletteStyle.h"
#include "platform/qt/XDisplay.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {
// Set as the constructor's last step, so a constructor that throws leaves it null.
Application* currentApplication = nullptr;

struct Target {
    const char* platform;
    const char* display;
};

// The platform and display that the toolkit would take from these arguments.
Target requestedTarget(int argc, const char* const* argv)
{
    // The environment gives the starting values and an option overrides them, the last one
    // winning: DISPLAY=:0 with "-display :1" gives ":1". Either pointer may be null, and both
    // point into argv or the environment, not to copies.
    Target target { std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY") };
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "-platform" || option == "--platform")
            target.platform = argv[i + 1];
        else if (option == "-display" || option == "--display")
            target.display = argv[i + 1];
    }
    return target;
}

std::string programName(const char* path)
{
    const std::string_view name = path ? path : "";
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0, which keeps the whole name. In
    // "/usr/bin/tool" the last slash is at 8, so the name starts at 9.
    return std::string(name.substr(name.rfind('/') + 1));
}
} // namespace

Application::Application(int& argc, char** argv)
{
    if (currentApplication)
        throw IException("There is already an application object.");
    // A QApplication that already exists is used as it is; m_ownQApplication then stays null and
    // the object is left to its owner.
    if (!QApplication::instance()) {
        // Read before QApplication is made, because its constructor removes the options it
        // recognises from argv.
        const char* const platform = requestedTarget(argc, argv).platform;
        const PlatformStartGuard guard(programName(argc > 0 ? argv[0] : nullptr), platform ? platform : "");
        // m_ownQApplication is the first member declared and so the last destroyed: the watches
        // and the event filter go before the toolkit.
        m_ownQApplication = std::make_unique<QApplication>(argc, argv);
        // A platform may start without a screen (linuxfb without a framebuffer, say); the
        // first window would then abort.
        if (QGuiApplication::screens().isEmpty())
            guard.fail(translated("Application", "no screen to show a window on"));
    }
    m_displayLossWatch = std::make_unique<DisplayLossWatch>(programName(argc > 0 ? argv[0] : nullptr));
    QApplication::setQuitOnLastWindowClosed(false); // our own rule, in frameClosed()
    // Over the style the application would have had; the application takes it.
    QApplication::setStyle(new SharedPaletteStyle(QApplication::style()));
    QAccessible::installFactory(platformAccessible);
    m_doubleClickGuard = std::make_unique<DoubleClickGuard>();
    QApplication::instance()->installEventFilter(m_doubleClickGuard.get());
    m_accessibilityWatch = std::make_unique<AccessibilityWatch>([this] {
        // Loops over a copy, since a frame that opens or closes during the call changes
        // m_openFrames.
        for (IFrameWindow* frame : std::vector(m_openFrames))
            frame->assistiveTechnologyStarted();
    });
    currentApplication = this;
}

Application::~Application()
{
    // Frames still open close now (their owned frames with them), then everything that
    // deletes itself goes before the toolkit does.
    for (IFrameWindow* frame : std::vector(m_openFrames))
        frame->close();
    // currentApplication is cleared only after this, so current() still answers while frames close
    // and are deleted.
    runPending();
    currentApplication = nullptr;
}

void Application::checkDisplay(int argc, const char* const* argv)
{
    const auto [platform, display] = requestedTarget(argc, argv);
    const std::string_view platformName = platform ? platform : "";
    const char* const wayland = std::getenv("WAYLAND_DISPLAY");
    // Only X is tested: a platform that starts with "xcb", or none named and no WAYLAND_DISPLAY.
    // An explicit "xcb" is tested even in a Wayland session.
    if (!platformName.empty() && !platformName.starts_with("xcb"))
        return; // offscreen, wayland, vnc, ...: the toolkit reports its own trouble
    if (platformName.empty() && wayland && *wayland)
        return;
    if (xDisplayReachable(display))
        return;
    const std::string which = display && *display
        ? filled(translated("Application", "the X display '%1' cannot be reached"), { display })
        : translated("Application", "no display is set (DISPLAY is empty)");
    throw IException(filled(
        translated("Application", "cannot open a window: %1; run it under 'xvfb-run -a' or with '-platform offscreen'."),
        { which }));
}

void Application::setIdentity(const std::string& desktopFileName, const std::string& iconPath)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopFileName));
    // Read as its name's suffix says: left to guess, Qt would load every image format plugin
    // installed, to ask each whether it reads the file, before trying its own PNG reader.
    const QString path = QString::fromStdString(iconPath);
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // An unreadable file raises no error: read() gives a null image, and the icon ends up empty.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
}

Application& Application::current()
{
    if (!currentApplication)
        throw IException("There is no application object.");
    return *currentApplication;
}

Application* Application::instance()
{
    return currentApplication;
}

bool Application::assistiveTechnologyListening()
{
    // The watch is made before currentApplication is set, so a non-null application has one.
    return currentApplication && currentApplication->m_accessibilityWatch->listening();
}

int Application::run()
{
    const int code = QApplication::exec();
    // The loop may end before a posted runPending() is delivered; frames still waiting are dealt
    // with here.
    runPending();
    return code;
}

void Application::exit(int code)
{
    QApplication::exit(code);
}

void Application::closeLater(IFrameWindow* frame)
{
    // Listed once only, or runPending() would close the frame twice.
    if (std::find(m_pendingClose.begin(), m_pendingClose.end(), frame) != m_pendingClose.end())
        return;
    m_pendingClose.push_back(frame);
    postPending();
}

void Application::deleteLater(IFrameWindow* frame)
{
    // One entry for each frame, as runPending() deletes whatever it takes from the list.
    if (std::find(m_pendingDeletion.begin(), m_pendingDeletion.end(), frame) != m_pendingDeletion.end())
        return;
    m_pendingDeletion.push_back(frame);
    postPending();
}

void Application::postPending()
{
    // One posted call serves all frames queued until it runs.
    if (m_pendingPosted)
        return;
    m_pendingPosted = true;
    QMetaObject::invokeMethod(
        QApplication::instance(), [this] { runPending(); }, Qt::QueuedConnection);
}

void Application::runPending()
{
    // Cleared first, so that a frame queued from here on posts a new call. A close queued by a
    // destructor in the second loop needs it, as the first loop is already over.
    m_pendingPosted = false;
    // Closing may queue deletions, and a destructor further frames; take them in turn.
    while (!m_pendingClose.empty()) {
        // The frame leaves the list before close() runs, and the front is read afresh each round,
        // because close() may change the lists.
        IFrameWindow* frame = m_pendingClose.front();
        m_pendingClose.erase(m_pendingClose.begin());
        frame->close();
    }
    while (!m_pendingDeletion.empty()) {
        // Taken out before the delete, so a nested runPending() cannot delete the same frame
        // again.
        IFrameWindow* frame = m_pendingDeletion.front();
        m_pendingDeletion.erase(m_pendingDeletion.begin());
        delete frame;
    }
}

std::size_t Application::openFrameCount() const
{
    return m_openFrames.size();
}

void Application::frameCreated(IFrameWindow* frame)
{
    m_openFrames.push_back(frame);
}

void Application::frameClosed(IFrameWindow* frame)
{
    std::erase(m_openFrames, frame);
    // Owned frames do not keep the program running: when the last ownerless window closes with its
    // dialog still open, the loop is told to quit.
    const bool ownerlessLeft = std::any_of(
        m_openFrames.begin(), m_openFrames.end(), [](const IFrameWindow* open) { return open->owner() == nullptr; });
    if (!ownerlessLeft)
        QApplication::quit();
}

void Application::frameGone(IFrameWindow* frame)
{
    // A frame destroyed early leaves the waiting lists too, so runPending() does not touch a dead
    // pointer.
    std::erase(m_openFrames, frame);
    std::erase(m_pendingClose, frame);
    std::erase(m_pendingDeletion, frame);
}

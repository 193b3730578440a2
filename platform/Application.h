#pragma once

#include <memory>
#include <string>
#include <vector>

class AccessibilityWatch;
class DisplayLossWatch;
class DoubleClickGuard;
class IFrameWindow;
class QApplication;

// The one application object of the process. It runs the event loop, which ends when no
// frame window without an owner is left open; closes frames asked to close later and deletes
// self-deleting frames once the current event has been handled; and lets the second click
// of a double-click count only in the window that received the first. Should the window
// system go away meanwhile, one line says so and the program ends with exit code 2.
class Application {
public:
    // The arguments go to the toolkit unchanged, so its own options work.
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Throws IException, saying in one sentence why, when no window could be shown with these
    // arguments and this environment. Asks before the toolkit would abort.
    static void checkDisplay(int argc, const char* const* argv);

    // The desktop's name for the program (its .desktop file, without the extension) and the
    // icon every window shows.
    void setIdentity(const std::string& desktopFileName, const std::string& iconPath);

    static Application& current();
    // The application object, or null before it is made and after it is gone.
    static Application* instance();

    // Whether an assistive technology listens; when one starts, every open frame hears of it.
    static bool assistiveTechnologyListening();

    // Runs the event loop; returns the code given to exit(), 0 when the last window closed.
    int run();
    void exit(int code = 0);

    // Closes `frame` after the current event, unless it is gone by then.
    void closeLater(IFrameWindow* frame);
    // Deletes `frame` after the current event; at the latest when the application ends.
    void deleteLater(IFrameWindow* frame);
    // Closes and deletes what is waiting now (tests call it in place of an event loop turn).
    void runPending();
    std::size_t openFrameCount() const;

    // Kept up to date by the frames themselves.
    void frameCreated(IFrameWindow* frame);
    void frameClosed(IFrameWindow* frame);
    void frameGone(IFrameWindow* frame);

private:
    void postPending();

    std::unique_ptr<QApplication> m_ownQApplication;
    std::unique_ptr<DisplayLossWatch> m_displayLossWatch;
    std::unique_ptr<DoubleClickGuard> m_doubleClickGuard;
    std::unique_ptr<AccessibilityWatch> m_accessibilityWatch;
    std::vector<IFrameWindow*> m_openFrames;
    std::vector<IFrameWindow*> m_pendingClose;
    std::vector<IFrameWindow*> m_pendingDeletion;
    bool m_pendingPosted { false };
};

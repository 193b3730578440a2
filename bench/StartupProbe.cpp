// The program's own start-up, ending as soon as the main window is shown and the event loop
// has nothing left to do. Timed against EmptyWindow.cpp by startup.sh.
#include "platform/Application.h"
#include "shell/Startup.h"

#include <QTimer>

int main(int argc, char** argv)
{
    Application application(argc, argv);
    return startUp(application, [] {
        auto window = buildMainWindow();
        QTimer::singleShot(0, [w = window.get()] { w->close(); }); // runs once the loop is idle
        return window;
    });
}

// The program's own start-up until the main window's first frame. Timed by startup.sh
// against PlainWindow.cpp, the same controls in a plain Qt window.
#include "FirstFrame.h"
#include "platform/Application.h"
#include "shell/Startup.h"

int main(int argc, char** argv)
{
    Application application(argc, argv);
    const FirstFrame end;
    IWindow::setSizeScale(windowScale(true)); // as the program measures the font
    return startUp(application);
}

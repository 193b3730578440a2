// `dorvex --pick` until the calendar's first frame. Timed by startup.sh against
// CalendarWidgetWindow.cpp, Qt's own calendar shown alone.
#include "FirstFrame.h"
#include "platform/Application.h"
#include "shell/DatePick.h"
#include "shell/Startup.h"

#include "shell/Invocation.h"

int main(int argc, char** argv)
{
    Application application(argc, argv);
    const FirstFrame end;
    IWindow::setSizeScale(windowScale(false)); // as the program measures the font
    Invocation invocation;
    invocation.mode = Invocation::Mode::pick;
    pickDate(application, invocation);
    return 0;
}

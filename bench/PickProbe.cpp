// `dorvex --pick` until the calendar's first frame. Timed by startup.sh against
// CalendarWidgetWindow.cpp, Qt's own calendar shown alone.
#include "FirstFrame.h"
#include "platform/Application.h"
#include "shell/DatePick.h"

#include <sstream>

int main(int argc, char** argv)
{
    Application application(argc, argv);
    const FirstFrame end;
    std::ostringstream out;
    pickDate(application, std::nullopt, "%Y%m%d", out);
    return 0;
}

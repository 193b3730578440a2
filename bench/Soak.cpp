// Opens, steps and closes many calendars in one process, painting every window as a user
// would see it, and reports what is alive and how much memory is resident at the start,
// after warm-up and at the end: `dorvex_soak [cycles]`.
#include "core/NotifierBase.h"
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "shell/CalendarVariable.h"
#include "shell/Dorvex.h"
#include "shell/Startup.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void report(const char* when, int cycles)
{
    std::printf("%-6s cycles %6d  live notifiers %5zu  live widgets %5lld  resident %7ld KiB\n", when, cycles,
        NotifierBase::liveCount(), static_cast<long long>(QApplication::allWidgets().size()), residentKiB());
}

void press(const IWindow& button)
{
    static_cast<QAbstractButton*>(button.widget())->click();
}

// Draws the whole window, as the screen would after each change.
void paint(const IWindow& window)
{
    window.widget()->grab();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 10000;
    Application application(argc, argv);
    auto mainWindow = buildMainWindow();
    mainWindow->show();
    QApplication::processEvents();
    report("start", 0);

    for (int cycle = 1; cycle <= cycles; ++cycle) {
        press(mainWindow->selectDateButton());
        const Calendar& calendar = *mainWindow->calendarVariable().heldPart();
        paint(calendar);
        press(cycle % 2 ? calendar.controls().nextMonthButton() : calendar.controls().prevYearButton());
        paint(calendar);
        if (cycle % 4 == 0)
            const_cast<Calendar&>(calendar).close(); // closed by the user
        else
            press(calendar.controls().buttonForCell(15)); // always a day of the month
        QApplication::processEvents(); // the closed calendar is released here
        paint(*mainWindow);
        if (cycle == cycles / 10)
            report("warm", cycle);
    }
    report("end", cycles);
    mainWindow->close();
    return 0;
}

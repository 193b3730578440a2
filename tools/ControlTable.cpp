// Where the windows' controls lie, as the program lays them out under the font of the
// desktop it runs on: `dorvex_controls` prints one bash array entry a control,
// `[name]="x y width height"`, measured from the bottom left of its window's client area.
// The real-X checks click by these names, so they follow the windows as they grow.
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "shell/Dorvex.h"
#include "shell/Startup.h"

#include <QWidget>

#include <cstdio>
#include <string>

namespace {
void print(const std::string& name, const IWindow& control, const IWindow& frame)
{
    const QWidget* client = frame.widget();
    const QWidget* widget = control.widget();
    const QPoint corner = widget->mapTo(client, QPoint(0, 0));
    std::printf("[%s]=\"%d %d %d %d\"\n", name.c_str(), corner.x(), client->height() - corner.y() - widget->height(),
        widget->width(), widget->height());
}
} // namespace

int main(int argc, char** argv)
{
    Application application(argc, argv);
    IWindow::setSizeScale(windowScale(true));
    // Laid out as shown, but never on the screen.
    const auto layOut = [](const IWindow& frame) {
        frame.widget()->setAttribute(Qt::WA_DontShowOnScreen);
        frame.widget()->show();
    };
    const auto mainWindow = buildMainWindow();
    layOut(*mainWindow);
    print("selectDate", mainWindow->selectDateButton(), *mainWindow);
    const Calendar calendar(Dorvex::mainWindowId + 6, IWindow::desktopWindow(), nullptr, Calendar::defaultFramingSpec(),
        Calendar::defaultStyle(), Calendar::defaultTitle());
    layOut(calendar);
    print("prevMonth", calendar.prevMonthButton(), calendar);
    print("nextMonth", calendar.nextMonthButton(), calendar);
    print("prevYear", calendar.prevYearButton(), calendar);
    print("nextYear", calendar.nextYearButton(), calendar);
    for (int cell = 1; cell <= Calendar::dayButtonCount; ++cell)
        print("cell" + std::to_string(cell), calendar.buttonForCell(cell), calendar);
    const QWidget* client = mainWindow->widget();
    // A part of the main window that no calendar covers: its top right corner.
    std::printf("[mainWindowCorner]=\"%d %d 20 20\"\n", client->width() - 30, client->height() - 30);
    return 0;
}

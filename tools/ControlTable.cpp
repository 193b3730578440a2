// Where the windows' controls lie, as the program lays them out under the font of the
// desktop it runs on: `dorvex_controls` prints one bash array entry a control,
// `[name]="x y width height"`, measured from the bottom left of its window's client area.
// The real-X checks click by these names, so they follow the windows as they grow.
// `dorvex_controls --texts` prints instead, a line each, every text the windows show on
// opening and the room it needs in its control, in that control's own font, tab-separated:
// "text width height"; the checks hold the controls they find on the screen to it.
#include "picker/Calendar.h"
#include "platform/Application.h"
#include "platform/FontFit.h"
#include "platform/PictureButton.h"
#include "platform/PushButton.h"
#include "shell/Dorvex.h"
#include "shell/Startup.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstring>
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
// The room each label's and button's text needs, a button's frame included.
void printTexts(const QWidget& window)
{
    const auto needs = [](const QWidget& control, const QString& text, int frame) {
        if (text.trimmed().isEmpty())
            return;
        const QFontMetricsF metrics(control.font());
        std::printf("%s\t%d\t%d\n", text.trimmed().toUtf8().constData(),
            static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + frame,
            static_cast<int>(std::ceil(metrics.height())) + frame);
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        needs(*label, label->text(), 0);
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        needs(*button, button->text(), FontFit::buttonFrame());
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
    fitCalendarTexts(); // as "Select Date" does before its calendar
    Calendar calendar(Dorvex::mainWindowId + 6, IWindow::desktopWindow(), nullptr, Calendar::defaultFramingSpec(),
        Calendar::defaultStyle(), Calendar::defaultTitle());
    calendar.widget()->setAttribute(Qt::WA_DontShowOnScreen);
    calendar.initializePart(); // today's month, as the checks open it
    if (argc > 1 && std::strcmp(argv[argc - 1], "--texts") == 0) {
        printTexts(*mainWindow->widget());
        printTexts(*calendar.widget());
        return 0;
    }
    print("selectDate", mainWindow->selectDateButton(), *mainWindow);
    // Every control the calendar has placed, as its layout table names it.
    for (const auto& [id, control] : calendar.placedControls())
        print(CalendarLayout::controlName(id), *control, calendar);
    // With a set of days (--multiple) the calendar adds a row for its count line and "Done",
    // and the rest moves up: those places are named "set.cell20" and so on.
    calendar.setSelectionMode(DaySelection::Mode::multiple);
    for (const auto& [id, control] : calendar.placedControls())
        print("set." + CalendarLayout::controlName(id), *control, calendar);
    const QWidget* client = mainWindow->widget();
    // A part of the main window that no calendar covers: its top right corner.
    std::printf("[mainWindowCorner]=\"%d %d 20 20\"\n", client->width() - 30, client->height() - 30);
    return 0;
}

// The peer of PickProbe.cpp: Qt's own calendar widget, shown alone.
#include "FirstFrame.h"

#include <QCalendarWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const FirstFrame end;
    QCalendarWidget calendar;
    calendar.setWindowTitle("Calendar");
    calendar.setGeometry(45, 103, 295, 290);
    calendar.show();
    return application.exec();
}

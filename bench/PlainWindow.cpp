// The peer of StartupProbe.cpp: a plain Qt window with what the main window shows, a
// "Select Date" button and two captioned fields at the same places, so both load fonts.
#include "FirstFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const FirstFrame end;
    QWidget window;
    window.setWindowTitle("Calendar Application");
    window.setFixedSize(373, 209);
    window.move(30, 30);
    auto* button = new QPushButton("Select Date", &window);
    button->setGeometry(139, 162, 95, 30);
    auto* dateField = new QLineEdit(&window);
    dateField->setGeometry(13, 50, 166, 82);
    auto* digitsField = new QLineEdit(&window);
    digitsField->setGeometry(192, 50, 166, 82);
    (new QLabel("MM-DD-YY", &window))->setGeometry(18, 29, 77, 21);
    (new QLabel("YYYYMMDD", &window))->setGeometry(197, 29, 79, 21);
    window.show();
    return application.exec();
}

// The smallest Qt program that shows a window: the peer of StartupProbe.cpp.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(373, 209);
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}

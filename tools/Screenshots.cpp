// Renders the windows offscreen into PNG files: `dorvex_screenshots <folder>`.
#include "platform/Application.h"
#include "shell/Dorvex.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {
bool save(const IWindow& window, const QString& path)
{
    QApplication::processEvents();
    const bool saved = window.widget()->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}
} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("docs");

    auto mainWindow = buildMainWindow();
    mainWindow->show();
    const bool ok = save(*mainWindow, folder + "/main-window.png");
    return ok ? 0 : 1;
}

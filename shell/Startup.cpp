/*
 * Measures the texts that set the windows' scale, builds the main window and stays in the event
 * loop until it ends. startUp() repeats the build for as long as it throws IException and the user
 * chooses retry; ownership passes from the unique_ptr to the window itself only once a build has
 * succeeded.
 */
#include "shell/Startup.h"

#include "core/IException.h"
#include "picker/Calendar.h"
#include "platform/DateLocale.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "shell/Dorvex.h"
#include "shell/ExitCode.h"

SizeScale windowScale(bool withMainWindow)
{
    std::vector<FontFit::Text> texts = Calendar::textsToFit(DateLocale::current());
    if (withMainWindow) {
        const std::vector<FontFit::Text> mainTexts = Dorvex::textsToFit();
        texts.insert(texts.end(), mainTexts.begin(), mainTexts.end());
    }
    return FontFit::scaleFor(texts);
}

std::unique_ptr<Dorvex> buildMainWindow(const std::optional<std::string>& title)
{
    const IRectangle rect = Dorvex::defaultFramingSpec();
    const IFrameWindow::Style style = Dorvex::defaultStyle();
    auto mainWindow = std::make_unique<Dorvex>(Dorvex::mainWindowId, IWindow::desktopWindow(), nullptr, rect, style,
        title.value_or(Dorvex::defaultTitle()));
    mainWindow->initializePart();
    return mainWindow;
}

int startUp(Application& application, const MainWindowBuilder& build)
{
    std::unique_ptr<Dorvex> mainWindow;
    while (!mainWindow) {
        try {
            mainWindow = build();
        } catch (const IException& error) {
            MessageBox box(IWindow::desktopWindow());
            // Any answer but retry counts as cancel. run() has not been called yet, so the code is
            // returned as well as passed to exit().
            if (box.show(error) != MessageBox::retry) {
                application.exit(exitNoDay);
                return exitNoDay;
            }
        }
    }
    // From here on the window deletes itself when it is closed.
    Dorvex* const window = mainWindow.release();
    window->setAutoDeleteObject(true);
    window->show();
    return application.run();
}

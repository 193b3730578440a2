/*
 * Settles the size scale, builds the main window and runs the application. Bold calendar texts are
 * put off: windowScale(true) sets them aside with the measurements made so far, and
 * fitCalendarTexts() completes the fit once.
 */
#include "shell/Startup.h"

#include "core/IException.h"
#include "picker/Calendar.h"
#include "platform/DateLocale.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "shell/Dorvex.h"
#include "shell/ExitCode.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace {
// The texts windowScale(true) left for the first calendar, in the font and with the
// measurements of the rest, and the scale it gave.
struct LeftForCalendar {
    FontFit fit;
    std::vector<FontFit::Text> texts;
    SizeScale scale;
};

std::optional<LeftForCalendar>& leftForCalendar()
{
    static std::optional<LeftForCalendar> left;
    return left;
}
} // namespace

SizeScale windowScale(bool withMainWindow)
{
    // Drops what an earlier call left, so an outdated fit cannot be applied later.
    leftForCalendar().reset();
    std::vector<FontFit::Text> texts = Calendar::textsToFit(DateLocale::current());
    FontFit fit;
    if (!withMainWindow)
        return fit.fit(texts).scale();
    // Only the calendar draws in bold: that face is loaded when the first calendar opens.
    const auto bold = std::stable_partition(texts.begin(), texts.end(), [](const FontFit::Text& text) { return !text.bold; });
    // Moves the bold texts out before the erase below removes their emptied places.
    std::vector<FontFit::Text> later(std::make_move_iterator(bold), std::make_move_iterator(texts.end()));
    texts.erase(bold, texts.end());
    const SizeScale scale = fit.fit(Dorvex::textsToFit()).fit(texts).scale();
    if (!later.empty())
        leftForCalendar() = LeftForCalendar { std::move(fit), std::move(later), scale };
    return scale;
}

void fitCalendarTexts()
{
    // Taking the value out leaves nothing behind, so later calls return at once.
    std::optional<LeftForCalendar> left = std::exchange(leftForCalendar(), std::nullopt);
    // If the scale has been changed since windowScale() gave it, the stored fit no longer applies
    // and the current scale stays.
    if (!left || IWindow::sizeScale() != left->scale)
        return;
    IWindow::setSizeScale(left->fit.fit(left->texts).scale());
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
    // The builder must return a window or throw: a null result is simply tried again, without a
    // message.
    while (!mainWindow) {
        try {
            mainWindow = build();
        } catch (const IException& error) {
            MessageBox box(IWindow::desktopWindow());
            // Any answer but retry ends the program with exitNoDay, before the event loop has run.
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

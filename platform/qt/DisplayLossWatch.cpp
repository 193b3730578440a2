#include "platform/qt/DisplayLossWatch.h"

#include "core/MessageText.h"

#include <QGuiApplication>
#include <QString>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace {
DisplayLossWatch* current = nullptr;

enum class WindowSystem {
    x,
    wayland
};

// What the toolkit's platform plugins say just before they end the program.
constexpr struct {
    std::string_view opening;
    WindowSystem system;
} lossSigns[] = {
    { "The X11 connection broke", WindowSystem::x },
    { "The Wayland connection broke", WindowSystem::wayland },
    { "The Wayland connection experienced a fatal error", WindowSystem::wayland },
};

std::string lostLine(const std::string& program, WindowSystem system)
{
    return program + ": "
        + (system == WindowSystem::x ? translated("DisplayLossWatch", "the connection to the X server was lost.")
                                     : translated("DisplayLossWatch", "the connection to the Wayland compositor was lost."));
}
} // namespace

struct DisplayLossWatchHooks {
    static void message(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const DisplayLossWatch* watch = current;
        if (watch) {
            if (const auto line = watch->lineFor(message.toStdString()))
                watch->end(*line);
        }
        // On to the handler there was before the first watch.
        while (watch && watch->m_previousHandler == &DisplayLossWatchHooks::message)
            watch = watch->m_previousWatch;
        if (watch && watch->m_previousHandler)
            watch->m_previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    // The X plugin ends the program with exit() once its connection broke, also when its
    // warning was never shown.
    static void exiting()
    {
        if (current && current->m_xConnection && xcb_connection_has_error(current->m_xConnection))
            current->end(lostLine(current->m_program, WindowSystem::x));
    }
};

DisplayLossWatch::DisplayLossWatch(std::string program)
    : m_program(std::move(program))
{
    if (const auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        m_xConnection = x->connection();
    [[maybe_unused]] static const bool exitHooked = std::atexit(&DisplayLossWatchHooks::exiting) == 0;
    m_previousWatch = std::exchange(current, this);
    m_previousHandler = qInstallMessageHandler(&DisplayLossWatchHooks::message);
}

DisplayLossWatch::~DisplayLossWatch()
{
    qInstallMessageHandler(m_previousHandler);
    current = m_previousWatch;
}

std::optional<std::string> DisplayLossWatch::lineFor(const std::string& said) const
{
    for (const auto& sign : lossSigns) {
        if (std::string_view(said).starts_with(sign.opening))
            return lostLine(m_program, sign.system);
    }
    return std::nullopt;
}

void DisplayLossWatch::end(const std::string& line) const
{
    // More than one of the toolkit's threads may find the connection broken: the first says
    // so and ends the program, the others wait for that.
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set())
        for (;;)
            ::pause();
    const std::string said = line + "\n";
    // The toolkit cannot go on without its connection; nothing waits to be written or saved.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, said.data(), said.size());
    std::_Exit(lostExitCode);
}

#include "platform/qt/PlatformStartGuard.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
PlatformStartGuard* current = nullptr;

// The text of the first quoted name in `text` ("... plugin \"wayland\" ..."), if any.
std::string quotedName(const std::string& text)
{
    const auto open = text.find('"');
    const auto close = open == std::string::npos ? open : text.find('"', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}
} // namespace

struct PlatformStartGuardHandler {
    static void handle(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
    {
        const std::string text = message.toStdString();
        if (type != QtFatalMsg) {
            current->m_said.push_back(text);
            return;
        }
        const std::string line = current->failureLine(text) + "\n";
        // Nothing was chosen yet: ending here loses nothing, and skips the toolkit's abort.
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
        std::_Exit(PlatformStartGuard::failureExitCode);
    }
};

PlatformStartGuard::PlatformStartGuard(std::string program, std::string platform)
    : m_program(std::move(program))
    , m_platform(std::move(platform))
{
    current = this;
    m_previousHandler = qInstallMessageHandler(&PlatformStartGuardHandler::handle);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(m_previousHandler);
    current = nullptr;
    for (const std::string& said : m_said)
        std::fprintf(stderr, "%s\n", said.c_str());
}

std::string PlatformStartGuard::failureLine(const std::string& fatal) const
{
    std::string platform = m_platform;
    std::string why;
    for (const std::string& said : m_said) {
        if (said.find("Could not find the Qt platform plugin") != std::string::npos) {
            platform = quotedName(said);
            why = "its plugin is not installed";
        } else if (said.find("Could not load the Qt platform plugin") != std::string::npos) {
            platform = quotedName(said);
            why = "its plugin could not start";
        } else if (why.empty() && !said.empty()) {
            why = firstLine(said);
        }
    }
    if (why.empty())
        why = firstLine(fatal);
    const std::string named = platform.empty() ? "the default window-system platform" : "the platform '" + platform + "'";
    return m_program + ": cannot open a window with " + named + ": " + why
        + "; run it on a desktop, under 'xvfb-run -a', or with '-platform offscreen'";
}

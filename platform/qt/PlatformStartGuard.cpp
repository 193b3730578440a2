/*
 * Collects the toolkit's messages while a guard object lives and, on a fatal one, replaces them
 * with a single line and ends the process. The constructor installs a message handler that stores
 * each non-fatal message in m_said. A fatal message goes to fail(), which has failureLine() turn
 * the stored ones into reasons. If none arrives, the destructor restores the earlier handler and
 * prints what was stored.
 */
#include "platform/qt/PlatformStartGuard.h"

#include "core/MessageText.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <unistd.h>

namespace {
// Qt's message handler is a plain function with no user data, so this pointer is how it reaches
// the guard. It holds one guard at a time.
PlatformStartGuard* current = nullptr;

// The text of the first quoted name in `text` ("... plugin \"wayland\" ..."), if any.
std::string quotedName(const std::string& text)
{
    const auto open = text.find('"');
    // A missing opening quote carries npos through to `close`, so one test covers both quotes.
    const auto close = open == std::string::npos ? open : text.find('"', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

std::string firstLine(const std::string& text)
{
    std::string line = text.substr(0, text.find('\n'));
    // If only trimmed characters remain, the search gives npos, and npos + 1 wraps to 0, which
    // erases the whole line. "no display.\nmore" gives "no display".
    line.erase(line.find_last_not_of(" \t.") + 1);
    return line;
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
        current->fail(text);
    }
};

PlatformStartGuard::PlatformStartGuard(std::string program, std::string platform)
    : m_program(std::move(program))
    , m_platform(std::move(platform))
{
    // Set before the handler is installed, because the handler dereferences it unchecked.
    current = this;
    m_previousHandler = qInstallMessageHandler(&PlatformStartGuardHandler::handle);
}

PlatformStartGuard::~PlatformStartGuard()
{
    // The handler goes first, so no message can reach it once `current` is null.
    qInstallMessageHandler(m_previousHandler);
    current = nullptr;
    for (const std::string& said : m_said)
        std::fprintf(stderr, "%s\n", said.c_str());
}

std::string PlatformStartGuard::failureLine(const std::string& fatal) const
{
    // Each platform the toolkit tried, in order, with why it failed. A plugin's own words
    // come before the loader's message that names it.
    std::vector<std::pair<std::string, std::string>> tried;
    // The first line a plugin said since the last "Could not load" message. After "no display."
    // and then "Could not load ... \"xcb\"", `tried` gains { xcb, no display }.
    std::string pendingReason;
    for (const std::string& said : m_said) {
        if (said.find("Could not find the Qt platform plugin") != std::string::npos) {
            const std::string name = quotedName(said);
            tried.emplace_back(name,
                name == "wayland" ? translated("PlatformStartGuard", "its plugin, in Debian's qt6-wayland, is not installed")
                                  : translated("PlatformStartGuard", "its plugin is not installed"));
        } else if (said.find("Could not load the Qt platform plugin") != std::string::npos) {
            tried.emplace_back(quotedName(said), pendingReason.empty() ? translated("PlatformStartGuard", "its plugin did not start") : pendingReason);
            pendingReason.clear();
        } else if (pendingReason.empty() && !said.empty()) {
            pendingReason = firstLine(said);
        }
    }
    // With no loader message to name a platform, the requested one is blamed, and the fatal text
    // serves only when nothing else was said.
    if (tried.empty())
        tried.emplace_back(m_platform,
            !pendingReason.empty() ? pendingReason
                : !fatal.empty()   ? firstLine(fatal)
                                   : translated("PlatformStartGuard", "it did not start"));
    // The toolkit's own reasons stay in its words; around them the line is the user's language.
    std::string line = m_program + ": ";
    for (std::size_t i = 0; i < tried.size(); ++i) {
        const auto& [platform, why] = tried[i];
        const std::string named = platform.empty() ? translated("PlatformStartGuard", "the default window-system platform")
                                                   : filled(translated("PlatformStartGuard", "the platform %1"), { quotedForMessage(platform) });
        // Two entries A and B read "cannot open a window with A (why), nor with B (why)".
        line += filled(i == 0 ? translated("PlatformStartGuard", "cannot open a window with %1 (%2)")
                              : translated("PlatformStartGuard", ", nor with %1 (%2)"),
            { named, why });
    }
    return line + translated("PlatformStartGuard", "; run it on a desktop, under 'xvfb-run -a', or with '-platform offscreen'");
}

void PlatformStartGuard::fail(const std::string& fatal) const
{
    const std::string line = failureLine(fatal) + "\n";
    // Nothing was chosen yet: ending here loses nothing, and skips the toolkit's abort.
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
    // Runs no destructors or exit handlers, so the stored messages are not printed as well. Stdio
    // need not be flushed either, hence the direct write above.
    std::_Exit(failureExitCode);
}

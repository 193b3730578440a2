#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

// Watches what the toolkit says while it opens its window-system platform. Should that fail
// (no plugin, a plugin that cannot start, no server to talk to), the toolkit would print
// several lines and abort; instead one line names the platform and what to do, and the
// program ends with exit code 2. Anything it says on a good start is passed on afterwards.
class PlatformStartGuard {
public:
    static constexpr int failureExitCode = 2;

    // `program` and `platform` (empty: the toolkit's default) name what the line is about.
    PlatformStartGuard(std::string program, std::string platform);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // The line for a failed start, from what the toolkit said.
    std::string failureLine(const std::string& fatal) const;
    // Says that line and ends the program with failureExitCode.
    [[noreturn]] void fail(const std::string& fatal) const;

private:
    std::string m_program;
    std::string m_platform;
    std::vector<std::string> m_said;
    QtMessageHandler m_previousHandler;

    friend struct PlatformStartGuardHandler;
};

/*
 * Gives the program a standard output whose failures are noticed. claimStandardStreams() fills
 * closed standard descriptors with /dev/null and remembers whether output was among them; write()
 * then sends everything or throws.
 */
#include "shell/ScriptOutput.h"

#include "core/IException.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isOpen(int descriptor)
{
    // Only EBADF means that the descriptor is closed; any other failure counts as open.
    return fcntl(descriptor, F_GETFD) != -1 || errno != EBADF;
}

} // namespace

ScriptOutput ScriptOutput::claimStandardStreams()
{
    bool outputClosed = false;
    for (const int descriptor : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (isOpen(descriptor))
            continue;
        outputClosed = outputClosed || descriptor == STDOUT_FILENO;
        // The lowest free number is the one just found closed.
        const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // The numbers differ if an earlier open failed: with 0 still free, opening for 1 yields 0,
        // which is moved to 1.
        if (opened != -1 && opened != descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
    return ScriptOutput(STDOUT_FILENO, outputClosed);
}

ScriptOutput::ScriptOutput(int descriptor, bool closedAtStart)
    : m_descriptor(descriptor)
    , m_closedAtStart(closedAtStart)
{
}

void ScriptOutput::write(std::string_view text) const
{
    // /dev/null would accept the text, and the loss would look like success.
    if (m_closedAtStart)
        throw IException(std::strerror(EBADF));
    while (!text.empty()) {
        const ssize_t written = ::write(m_descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw IException(std::strerror(errno));
        }
        // A write may be partial: after 4 of 10 bytes, the loop goes on with the remaining 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

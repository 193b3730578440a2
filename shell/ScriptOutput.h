#pragma once

#include <string>
#include <string_view>

// Standard output as a script reads it: a write is whole and on its way, or the reason it is
// not is known, so that a result that never arrived is never reported as success.
class ScriptOutput {
public:
    // Opens /dev/null on whichever of the descriptors 0 to 2 is closed, before anything else
    // (the toolkit's sockets, say) could be given their numbers. Run first thing in main().
    // A standard output that was closed stays one that nothing can be written to.
    static ScriptOutput claimStandardStreams();

    // `closedAtStart`: the descriptor only stands in for an output that was closed.
    explicit ScriptOutput(int descriptor, bool closedAtStart = false);

    // Writes all of `text`, or throws IException with the reason, as strerror says it.
    void write(std::string_view text) const;

private:
    int m_descriptor;
    bool m_closedAtStart;
};

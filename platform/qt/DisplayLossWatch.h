#pragma once

#include <QtGlobal>

#include <optional>
#include <string>

struct xcb_connection_t;

// Watches for the connection to the window system breaking while the program runs. The
// toolkit would then print its own line and end the program with status 1, which a script
// takes for "no day was chosen"; instead one line names the window system that went away,
// and the program ends with lostExitCode. The toolkit's line is the sign: it says it before
// it ends the program. Should the toolkit's warnings be switched off, an X connection is
// still looked at as the toolkit ends the program.
class DisplayLossWatch {
public:
    static constexpr int lostExitCode = 2;

    // `program` names the line's sender. Watches until destroyed; one made while another
    // watches stands in for it meanwhile.
    explicit DisplayLossWatch(std::string program);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    // The line, in the language in use, for what the toolkit said; nothing when that was not
    // about the connection breaking.
    std::optional<std::string> lineFor(const std::string& said) const;

private:
    [[noreturn]] void end(const std::string& line) const;

    std::string m_program;
    DisplayLossWatch* m_previousWatch;
    QtMessageHandler m_previousHandler;
    xcb_connection_t* m_xConnection { nullptr };

    friend struct DisplayLossWatchHooks;
};

#pragma once

#include "core/DateValue.h"

#include <optional>
#include <string>
#include <variant>

// What the command line asks of the program.
struct Invocation {
    enum class Mode { window, pick, help, version };

    Mode mode { Mode::window };
    // With --pick: the day to open on (today when none), and how to print the chosen day.
    std::optional<DateValue> date;
    std::string format { "%Y%m%d" };

    // The arguments as the process got them, the toolkit's own options included; a wrong
    // option or value gives one sentence that names it.
    static std::variant<Invocation, std::string> read(int argc, const char* const* argv);
    static std::string usage();
    static std::string version();
};

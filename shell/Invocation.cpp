#include "shell/Invocation.h"

#include "core/IException.h"
#include "platform/CommandLine.h"

#ifndef DORVEX_VERSION
#define DORVEX_VERSION "unknown"
#endif

namespace {

CommandLine commandLine()
{
    return CommandLine({
        { { "pick" }, "", "Show only the calendar; print the chosen day and exit" },
        { { "date" }, "DATE", "With --pick: open on DATE (YYYY-MM-DD or YYYYMMDD), not today" },
        { { "format" }, "FORMAT", "With --pick: print the day as this strftime pattern (default %Y%m%d)" },
        { { "help", "h" }, "", "Print this help and exit" },
        { { "version", "v" }, "", "Print the name and version and exit" },
    });
}

} // namespace

std::variant<Invocation, std::string> Invocation::read(int argc, const char* const* argv)
{
    CommandLine line = commandLine();
    if (!line.parse(argc, argv))
        return line.error();

    Invocation invocation;
    if (line.isSet("help"))
        invocation.mode = Mode::help;
    else if (line.isSet("version"))
        invocation.mode = Mode::version;
    else if (line.isSet("pick"))
        invocation.mode = Mode::pick;
    if (invocation.mode == Mode::window && (line.isSet("date") || line.isSet("format")))
        return std::string("--date and --format go with --pick.");

    if (line.isSet("date")) {
        const std::string text = line.value("date");
        invocation.date = DateValue::fromText(text);
        if (!invocation.date)
            return "--date '" + text + "' is no date from 1000-01-01 to 9999-12-31; write it as YYYY-MM-DD or YYYYMMDD.";
    }
    if (line.isSet("format")) {
        invocation.format = line.value("format");
        try {
            DateValue(1, 1, 2000).formatted(invocation.format);
        } catch (const IException& error) {
            return "--format '" + invocation.format + "': " + error.what();
        }
    }
    return invocation;
}

std::string Invocation::usage()
{
    return "Usage: dorvex [--pick [--date DATE] [--format FORMAT]]\n"
           "A date picker: without options it opens its main window; \"Select Date\" opens a calendar.\n\n"
           "Options:\n"
        + commandLine().optionsText()
        + "\nQt's own options, such as -platform offscreen or -display :1, work as in any Qt program.\n"
          "Exit status: 0 when done or a day was picked, 1 when --pick ended without a day,\n"
          "2 for a wrong option or value, or when no window can be shown.\n";
}

std::string Invocation::version()
{
    return std::string("dorvex ") + DORVEX_VERSION + "\n";
}

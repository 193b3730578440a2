#pragma once

#include <string>
#include <string_view>
#include <vector>

// A program's own command line, read with the toolkit's parser. The toolkit's options
// (-platform, -display, -style, ...) are accepted and left for the application object, so
// they keep working; anything else unknown is an error. Works before, and without, any
// application object or display.
class CommandLine {
public:
    struct Option {
        std::vector<std::string> names; // "name" for --name, "n" for -n; the first one is its name
        std::string valueName; // empty for a switch
        std::string description;
        // Taken with or without a value: "--name" alone, or "--name=value" (never "--name value").
        bool valueOptional { false };
        // Read but left out of --help: accepted for other programs' scripts.
        bool hidden { false };
    };

    explicit CommandLine(std::vector<Option> options);

    // Reads `argc`/`argv`; throws IException, saying why, when they do not fit the options.
    void parse(int argc, const char* const* argv);
    bool isSet(const std::string& name) const;
    // The option's value; empty when it was given none.
    std::string value(const std::string& name) const;
    bool hasValue(const std::string& name) const;

    // After a good parse: the program's name and the toolkit's own options, spelled so the
    // toolkit honours every form the parser accepts ("--platform=offscreen" becomes
    // "-platform" "offscreen"); the program's own options are left out.
    std::vector<std::string> toolkitArguments(int argc, const char* const* argv) const;

    // The options, one line each, as --help lists them.
    std::string optionsText() const;

private:
    const Option* ownOption(std::string_view name) const;
    // Why the parser refused a line that names no unknown option: a value missing after an
    // option that takes one, or given to a switch; empty when it is neither.
    std::string misplacedValue(int argc, const char* const* argv) const;

    std::vector<Option> m_options;
    std::vector<std::string> m_set;
    std::vector<std::pair<std::string, std::string>> m_values;
};

/*
 * Checks the command line against the program's own options and the toolkit's, and throws
 * IException for a line it cannot accept. parse() hands the arguments to QCommandLineParser but
 * takes optional values out first, as that parser knows only switches and options that need a
 * value. Results go to m_set and m_values under each option's first name, which is the name
 * isSet(), value() and hasValue() must be asked for. toolkitArguments() reads the raw arguments
 * again and passes on what is not the program's own.
 */
#include "platform/CommandLine.h"

#include "core/IException.h"
#include "core/MessageText.h"
#include "platform/Translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace {
// The toolkit's own options that take a value, and those that do not. Its -geometry and
// -qwindowgeometry are not among them: the windows keep their designed size and place
// themselves, so a geometry asked for would be dropped without a word; it is refused instead.
const char* const toolkitValueOptions[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowicon", "qwindowtitle", "display", "style", "stylesheet", "name", "session" };
const char* const toolkitSwitches[] = { "reverse", "widgetcount", "nograb", "dograb", "sync" };
// These are not registered with the parser, so they come back as unknown options, and parse()
// gives them their own message.
const char* const refusedToolkitOptions[] = { "geometry", "qwindowgeometry" };

// Arguments are bytes, not text: Latin-1 carries every byte there and back unchanged.
QString fromBytes(const char* bytes)
{
    return QString::fromLatin1(bytes);
}
// Undoes fromBytes(): byte 0xE9 became U+00E9 there and becomes 0xE9 again here.
std::string toBytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

bool takesToolkitValue(std::string_view name)
{
    return std::any_of(std::begin(toolkitValueOptions), std::end(toolkitValueOptions),
        [&](const char* option) { return name == option; });
}

bool isToolkitSwitch(std::string_view name)
{
    return std::any_of(std::begin(toolkitSwitches), std::end(toolkitSwitches), [&](const char* option) { return name == option; });
}

// An empty value name makes a switch, so an option that needs a value must have valueName set.
QCommandLineOption toQt(const CommandLine::Option& option)
{
    QStringList names;
    for (const std::string& name : option.names)
        names << QString::fromStdString(name);
    // An optional value is taken out before the parser reads the line: to it, a switch.
    return QCommandLineOption(names, QString::fromStdString(option.description),
        option.valueOptional ? QString() : QString::fromStdString(option.valueName));
}

struct Spelled {
    std::size_t dashes;
    std::size_t equals; // the argument's length when it has no '='
    std::string_view name;
};

// Splits at the first '=': "--platform=xcb" gives 2 dashes, equals 10 and the name "platform".
// Without '=' find() gives npos, which min() turns into the argument's length.
Spelled partsOf(std::string_view argument)
{
    const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with("-") ? 1
                                                                                          : 0;
    const std::size_t equals = std::min(argument.find('='), argument.size());
    return { dashes, equals, argument.substr(dashes, equals - dashes) };
}
} // namespace

CommandLine::CommandLine(std::vector<Option> options)
    : m_options(std::move(options))
{
}

void CommandLine::parse(int argc, const char* const* argv)
{
    QCommandLineParser parser;
    // "-platform offscreen", as the toolkit spells its options, reads like "--platform".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : m_options)
        parser.addOption(toQt(option));
    // Registered only so that the parser accepts them and knows which take a value; their values
    // are not read here.
    for (const char* name : toolkitValueOptions) {
        QCommandLineOption option(name, {}, "value");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : toolkitSwitches) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Filled again only after the last check that can throw, so a refused line leaves both empty.
    m_set.clear();
    m_values.clear();
    QStringList arguments;
    std::vector<std::pair<std::string, std::optional<std::string>>> optionalValues; // in order, with or without
    bool optionsEnd = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // From "--" on nothing counts as an option, so later arguments reach the parser untouched.
        optionsEnd = optionsEnd || argument == "--";
        const Spelled parts = partsOf(argument);
        const Option* own = i > 0 && !optionsEnd && parts.dashes > 0 ? ownOption(parts.name) : nullptr;
        if (own && own->valueOptional) {
            // Without '=' the option is noted as given without a value and still goes to the
            // parser below, as a switch.
            if (parts.equals == argument.size()) {
                optionalValues.emplace_back(own->names.front(), std::nullopt);
            } else {
                // "--log=a.txt" stores "a.txt" and passes only "--log" on, since the parser would
                // refuse a value on a switch. "--log=" stores an empty value, which is not the
                // same as none.
                optionalValues.emplace_back(own->names.front(), std::string(argument.substr(parts.equals + 1)));
                arguments << fromBytes(std::string(argument.substr(0, parts.equals)).c_str());
                continue;
            }
        }
        arguments << fromBytes(argv[i]);
    }
    if (!parser.parse(arguments)) {
        // The parser's own text repeats the argument raw; name it as every message does.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const std::string name = toBytes(unknown.constFirst());
            for (const char* refused : refusedToolkitOptions) {
                // The parser reports the name without dashes, so the message spells it with one,
                // however it was typed.
                if (name == refused) {
                    throw IException(filled(translated("CommandLine", "%1 is not supported: the windows keep their size and place themselves."),
                        { quotedForMessage("-" + name) }));
                }
            }
            throw IException(filled(translated("CommandLine", "Unknown option %1."), { quotedForMessage(name) }));
        }
        // With no unknown option, the trouble is a missing or an unexpected value; the parser's
        // own text is used only when misplacedValue() finds neither.
        if (const std::string valueError = misplacedValue(argc, argv); !valueError.empty())
            throw IException(valueError);
        throw IException(parser.errorText().toStdString());
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw IException(filled(translated("CommandLine", "Unexpected argument %1."),
            { quotedForMessage(toBytes(parser.positionalArguments().constFirst())) }));
    }
    for (const Option& option : m_options) {
        const QString name = QString::fromStdString(option.names.front());
        if (!parser.isSet(name))
            continue;
        // isSet() is true for whichever of the option's names was typed, but only the first is
        // stored.
        m_set.push_back(option.names.front());
        if (!option.valueName.empty() && !option.valueOptional)
            m_values.emplace_back(option.names.front(), toBytes(parser.value(name)));
    }
    // The last one counts, with its value or without, as the parser takes the last of any other.
    for (auto& given : optionalValues) {
        // Each occurrence replaces the one before: after "--log=a --log" the value is gone, so
        // hasValue() is false while isSet() stays true.
        std::erase_if(m_values, [&given](const auto& entry) { return entry.first == given.first; });
        if (given.second)
            m_values.emplace_back(given.first, std::move(*given.second));
    }
}

// Returns the message for the first misplaced or missing value, or an empty string when it finds
// none.
std::string CommandLine::misplacedValue(int argc, const char* const* argv) const
{
    // The parser's own words for these are English whatever the user reads; they are said
    // again here, as it says them, through the catalogs.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with("-") ? 1
                                                                                              : 0;
        const std::size_t equals = std::min(argument.find('='), argument.size());
        const std::string_view name = argument.substr(dashes, equals - dashes);
        const Option* own = ownOption(name);
        // The program's own option is looked up first and hides a toolkit option of the same name.
        const bool takesValue = own ? !own->valueName.empty() : takesToolkitValue(name);
        // Skips plain arguments, unknown names and options whose value is optional, which are
        // right with or without one.
        if (dashes == 0 || !(own || takesValue || isToolkitSwitch(name)) || (own && own->valueOptional))
            continue;
        const bool valueGiven = equals < argument.size();
        if (valueGiven && !takesValue)
            return filled(translated("CommandLine", "Unexpected value after %1."), { quotedForMessage(argument.substr(0, equals)) });
        // ++i runs only when a value must follow, and steps over it so that it is not examined as
        // an option. For a line that ends in "--platform" it reaches argc, and the value is
        // missing.
        if (!valueGiven && takesValue && ++i == argc)
            return filled(translated("CommandLine", "Missing value after %1."), { quotedForMessage(argument) });
    }
    return {};
}

// Takes the name without dashes and matches it exactly. The pointer leads into m_options, so it
// lasts only as long as that list is unchanged.
const CommandLine::Option* CommandLine::ownOption(std::string_view name) const
{
    for (const Option& option : m_options) {
        if (std::find(option.names.begin(), option.names.end(), name) != option.names.end())
            return &option;
    }
    return nullptr;
}

std::vector<std::string> CommandLine::toolkitArguments(int argc, const char* const* argv) const
{
    // The program's name keeps the first place, as the toolkit expects; with no arguments at all
    // an empty string stands there.
    std::vector<std::string> arguments { argc > 0 ? argv[0] : "" };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t dashes = argument.starts_with("--") ? 2 : argument.starts_with("-") ? 1
                                                                                              : 0;
        const std::size_t equals = std::min(argument.find('='), argument.size());
        const std::string_view name = argument.substr(dashes, equals - dashes);
        if (const Option* own = ownOption(name)) {
            // Only a required value written without '=' takes up the next argument; an optional
            // value is joined by '=', so nothing after it is skipped.
            if (!own->valueName.empty() && !own->valueOptional && equals == argument.size())
                ++i; // its value follows
            continue;
        }
        // Only options known to take a value are split; "--platform offscreen" already has its
        // value apart and passes as two arguments.
        if (dashes > 0 && equals < argument.size() && takesToolkitValue(name)) {
            // The toolkit reads only "-platform offscreen": "--platform=offscreen" becomes that.
            arguments.emplace_back("-" + std::string(name));
            arguments.emplace_back(argument.substr(equals + 1));
        } else {
            arguments.emplace_back(argument);
        }
    }
    return arguments;
}

bool CommandLine::isSet(const std::string& name) const
{
    return std::find(m_set.begin(), m_set.end(), name) != m_set.end();
}

std::string CommandLine::value(const std::string& name) const
{
    // An empty result means either no value or an empty one; hasValue() tells them apart.
    for (const auto& [option, value] : m_values) {
        if (option == name)
            return value;
    }
    return {};
}

bool CommandLine::hasValue(const std::string& name) const
{
    return std::any_of(m_values.begin(), m_values.end(), [&](const auto& entry) { return entry.first == name; });
}

std::string CommandLine::optionsText() const
{
    std::string text;
    for (const Option& option : m_options) {
        if (option.hidden)
            continue;
        std::string spelled = " ";
        // The starting space makes size() > 1 mean that a name is already there: "h" and "help"
        // become "  -h, --help".
        for (const std::string& name : option.names)
            spelled += (spelled.size() > 1 ? ", " : " ") + std::string(name.size() == 1 ? "-" : "--") + name;
        if (option.valueOptional)
            spelled += "[=" + option.valueName + "]";
        else if (!option.valueName.empty())
            spelled += " " + option.valueName;
        // Descriptions start at column 34, or two spaces after a longer spelling: 12 characters
        // are padded to 34, while 40 become 42.
        spelled.resize(std::max<std::size_t>(spelled.size() + 2, 34), ' ');
        text += spelled + option.description + "\n";
    }
    return text;
}

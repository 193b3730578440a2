#include "platform/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>

namespace {
// The toolkit's own options that take a value, and those that do not.
const char* const toolkitValueOptions[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet", "title", "name",
    "session" };
const char* const toolkitSwitches[] = { "reverse", "widgetcount", "nograb", "dograb", "sync" };

QCommandLineOption toQt(const CommandLine::Option& option)
{
    QStringList names;
    for (const std::string& name : option.names)
        names << QString::fromStdString(name);
    return QCommandLineOption(names, QString::fromStdString(option.description),
        QString::fromStdString(option.valueName));
}
} // namespace

CommandLine::CommandLine(std::vector<Option> options)
    : m_options(std::move(options))
{
}

bool CommandLine::parse(int argc, const char* const* argv)
{
    QCommandLineParser parser;
    // "-platform offscreen", as the toolkit spells its options, reads like "--platform".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : m_options)
        parser.addOption(toQt(option));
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

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    m_set.clear();
    m_values.clear();
    if (!parser.parse(arguments)) {
        m_error = parser.errorText().toStdString();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        m_error = "Unexpected argument '" + parser.positionalArguments().constFirst().toStdString() + "'.";
        return false;
    }
    for (const Option& option : m_options) {
        const QString name = QString::fromStdString(option.names.front());
        if (!parser.isSet(name))
            continue;
        m_set.push_back(option.names.front());
        if (!option.valueName.empty())
            m_values.emplace_back(option.names.front(), parser.value(name).toStdString());
    }
    m_error.clear();
    return true;
}

bool CommandLine::isSet(const std::string& name) const
{
    return std::find(m_set.begin(), m_set.end(), name) != m_set.end();
}

std::string CommandLine::value(const std::string& name) const
{
    for (const auto& [option, value] : m_values) {
        if (option == name)
            return value;
    }
    return {};
}

std::string CommandLine::optionsText() const
{
    std::string text;
    for (const Option& option : m_options) {
        std::string spelled = " ";
        for (const std::string& name : option.names)
            spelled += (spelled.size() > 1 ? ", " : " ") + std::string(name.size() == 1 ? "-" : "--") + name;
        if (!option.valueName.empty())
            spelled += " " + option.valueName;
        spelled.resize(std::max<std::size_t>(spelled.size() + 2, 26), ' ');
        text += spelled + option.description + "\n";
    }
    return text;
}

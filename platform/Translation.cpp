#include "platform/Translation.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {
const QString catalogFolder = QStringLiteral(":/i18n");

// Made on first use and kept to the end: texts are asked for before the application object
// exists, and after it has gone.
std::unique_ptr<QTranslator>& catalog()
{
    static std::unique_ptr<QTranslator> loaded;
    return loaded;
}

std::string fromCatalog(const char* context, const char* source)
{
    if (const auto& loaded = catalog()) {
        if (const QString text = loaded->translate(context, source); !text.isEmpty())
            return text.toStdString();
    }
    return source;
}

QString catalogFile(const std::string& language)
{
    return catalogFolder + QStringLiteral("/dorvex_") + QString::fromStdString(language) + QStringLiteral(".qm");
}

bool allOf(std::string_view text, bool (*accepted)(char))
{
    return !text.empty() && std::all_of(text.begin(), text.end(), accepted);
}
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isTerritory(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::optional<std::string> Translation::languageFor(const std::string& name)
{
    // "ll_TT.codeset@modifier": the codeset does not matter to a catalog, and no catalog is
    // written for a modifier.
    const std::string base = name.substr(0, name.find_first_of(".@"));
    if (base == "C" || base == "POSIX")
        return "en";
    const std::size_t separator = base.find_first_of("_-");
    const std::string language = base.substr(0, separator);
    const std::string territory = separator == std::string::npos ? std::string() : base.substr(separator + 1);
    // Letters and digits only: anything else would name some other file.
    if (language.size() > 3 || !allOf(language, isLower) || (separator != std::string::npos && !allOf(territory, isTerritory)))
        return std::nullopt;
    if (language == "en")
        return "en";
    for (const std::string& candidate : { territory.empty() ? language : language + "_" + territory, language }) {
        if (QFile::exists(catalogFile(candidate)))
            return candidate;
    }
    return std::nullopt;
}

bool Translation::useLanguage(const std::string& name)
{
    catalog().reset();
    setTextLookup(&fromCatalog);
    const std::optional<std::string> language = languageFor(name);
    if (!language || *language == "en")
        return false;
    auto candidate = std::make_unique<QTranslator>();
    if (!candidate->load(catalogFile(*language)))
        return false;
    catalog() = std::move(candidate);
    return true;
}

bool Translation::useUserLanguage()
{
    std::string locale = variable("LC_ALL");
    for (const char* next : { "LC_MESSAGES", "LANG" }) {
        if (locale.empty())
            locale = variable(next);
    }
    // As gettext: in the C locale (also when none is set) the output is the one POSIX
    // describes, whatever LANGUAGE says.
    std::string languages = locale.empty() || locale == "C" || locale == "POSIX" ? std::string() : variable("LANGUAGE");
    if (languages.empty())
        languages = locale;
    for (std::size_t at = 0; at <= languages.size();) {
        const std::size_t end = std::min(languages.find(':', at), languages.size());
        const std::string name = languages.substr(at, end - at);
        at = end + 1;
        if (const std::optional<std::string> language = languageFor(name))
            return useLanguage(*language);
    }
    return useLanguage({});
}

std::vector<std::string> Translation::catalogs()
{
    std::vector<std::string> names;
    for (const QString& file : QDir(catalogFolder).entryList({ QStringLiteral("dorvex_*.qm") }, QDir::Files, QDir::Name))
        names.push_back(file.mid(7, file.size() - 10).toStdString());
    return names;
}

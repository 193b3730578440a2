#include "platform/LocaleChoice.h"

#include <QLocale>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <utility>
#include <vector>

namespace {

// language[_territory][.codeset][@modifier], as POSIX spells a locale.
struct NameParts {
    std::string language, territory, codeset, modifier;
};

NameParts partsOf(const std::string& name)
{
    NameParts parts;
    std::string rest = name;
    if (const auto at = rest.find('@'); at != std::string::npos) {
        parts.modifier = rest.substr(at + 1);
        rest.erase(at);
    }
    if (const auto dot = rest.find('.'); dot != std::string::npos) {
        parts.codeset = rest.substr(dot + 1);
        rest.erase(dot);
    }
    if (const auto underscore = rest.find('_'); underscore != std::string::npos) {
        parts.territory = rest.substr(underscore + 1);
        rest.erase(underscore);
    }
    parts.language = rest;
    return parts;
}

// "UTF-8", "utf8", "UTF8", ...: the C library reads them all as one codeset.
bool isUtf8(const std::string& codeset)
{
    std::string folded;
    for (const char c : codeset) {
        if (c != '-')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded == "utf8";
}

// The modifiers that name a script, which the toolkit reads as part of the locale.
QLocale::Script scriptOf(const std::string& modifier)
{
    if (modifier == "latin")
        return QLocale::LatinScript;
    if (modifier == "cyrillic")
        return QLocale::CyrillicScript;
    if (modifier == "devanagari")
        return QLocale::DevanagariScript;
    return QLocale::AnyScript;
}

bool libraryTakes(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return false;
    const locale_t taken = newlocale(LC_TIME_MASK, name.c_str(), locale_t(nullptr));
    if (taken)
        freelocale(taken);
    return taken != locale_t(nullptr);
}

// A locale both ends could use: the toolkit's reading, and the name the C library gets.
struct Candidate {
    QLocale toolkit;
    std::string library;
};

// The toolkit's reading of `parts`: nothing unless it has that language, territory (when one
// is named) and script (when the modifier names one). Other modifiers than @euro (which only
// chooses a codeset with the euro sign) name variants the toolkit has no data for.
std::optional<QLocale> toolkitReading(const NameParts& parts)
{
    const QLocale::Script script = scriptOf(parts.modifier);
    if (!parts.modifier.empty() && parts.modifier != "euro" && script == QLocale::AnyScript)
        return std::nullopt;
    const QLocale::Language language = QLocale::codeToLanguage(QString::fromStdString(parts.language));
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return std::nullopt;
    QLocale::Territory territory = QLocale::AnyTerritory;
    if (!parts.territory.empty()) {
        territory = QLocale::codeToTerritory(QString::fromStdString(parts.territory));
        if (territory == QLocale::AnyTerritory)
            return std::nullopt;
    }
    const QLocale reading(language, script, territory);
    if (reading.language() != language || (territory != QLocale::AnyTerritory && reading.territory() != territory)
        || (script != QLocale::AnyScript && reading.script() != script))
        return std::nullopt;
    return reading;
}

// The C library's name for `reading` in UTF-8, in the user's spelling of the language: the
// toolkit may know it by another code.
std::string utf8Name(const std::string& language, const QLocale& reading, const std::string& scriptModifier)
{
    return language + '_' + QLocale::territoryToCode(reading.territory()).toStdString() + ".UTF-8"
        + (scriptModifier.empty() ? "" : '@' + scriptModifier);
}

std::string scriptModifierOf(const NameParts& parts)
{
    return scriptOf(parts.modifier) == QLocale::AnyScript ? std::string() : parts.modifier;
}

// The toolkit's reading by its full name: language, script and territory ("sr_Latn_RS").
std::optional<DateLocale> calendarOf(const QLocale& reading)
{
    return DateLocale::named((QLocale::languageToCode(reading.language()) + '_' + QLocale::scriptToCode(reading.script())
        + '_' + QLocale::territoryToCode(reading.territory()))
                                 .toStdString());
}

// The names that serve `name` as it is: as given, or with no codeset or UTF-8's as
// language_TERRITORY.UTF-8.
std::vector<std::string> exactLibraryNames(const std::string& name, const NameParts& parts, const QLocale& reading)
{
    std::vector<std::string> names { name };
    if (parts.codeset.empty() || isUtf8(parts.codeset))
        names.push_back(utf8Name(parts.language, reading, scriptModifierOf(parts)));
    return names;
}

bool isCalendarsOwn(const NameParts& parts)
{
    return parts.territory.empty() && (parts.language == "C" || parts.language == "POSIX");
}

} // namespace

LocaleChoice::LocaleChoice(DateLocale calendar, std::string libraryName, bool asGiven)
    : m_calendar(std::move(calendar))
    , m_libraryName(std::move(libraryName))
    , m_asGiven(asGiven)
{
}

std::optional<LocaleChoice> LocaleChoice::exactly(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos)
        return std::nullopt;
    const NameParts parts = partsOf(name);
    if (isCalendarsOwn(parts))
        return LocaleChoice(DateLocale(), libraryTakes(name) ? name : "C", true);
    const std::optional<QLocale> reading = toolkitReading(parts);
    if (!reading)
        return std::nullopt;
    const std::optional<DateLocale> calendar = calendarOf(*reading);
    if (!calendar)
        return std::nullopt;
    for (const std::string& library : exactLibraryNames(name, parts, *reading)) {
        if (libraryTakes(library))
            return LocaleChoice(*calendar, library, library == name);
    }
    return std::nullopt;
}

LocaleChoice LocaleChoice::nearest(const std::string& name)
{
    if (name.find('/') == std::string::npos) {
        const NameParts parts = partsOf(name);
        if (isCalendarsOwn(parts))
            return LocaleChoice(DateLocale(), libraryTakes(name) ? name : "C", true);
        std::vector<Candidate> candidates;
        const std::optional<QLocale> reading = toolkitReading(parts);
        if (reading) {
            candidates.push_back({ *reading, name });
            candidates.push_back({ *reading, utf8Name(parts.language, *reading, scriptModifierOf(parts)) });
        }
        // The same language: without a modifier the toolkit has nothing for, then in the
        // territory the toolkit gives the language, then in the others it knows.
        if (const std::optional<QLocale> plain = toolkitReading({ parts.language, parts.territory, "", "" }))
            candidates.push_back({ *plain, utf8Name(parts.language, *plain, "") });
        for (const std::string& modifier : { scriptModifierOf(parts), std::string() }) {
            const std::optional<QLocale> own = toolkitReading({ parts.language, "", "", modifier });
            if (!own)
                continue;
            candidates.push_back({ *own, utf8Name(parts.language, *own, modifier) });
            for (const QLocale& other : QLocale::matchingLocales(own->language(), own->script(), QLocale::AnyTerritory))
                candidates.push_back({ other, utf8Name(parts.language, other, modifier) });
        }
        for (const Candidate& candidate : candidates) {
            if (!libraryTakes(candidate.library))
                continue;
            if (const std::optional<DateLocale> calendar = calendarOf(candidate.toolkit))
                return LocaleChoice(*calendar, candidate.library, candidate.library == name);
        }
    }
    return LocaleChoice(DateLocale(), "C", false);
}

std::string LocaleChoice::userName()
{
    for (const char* variable : { "LC_ALL", "LC_TIME", "LANG" }) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return "C";
}

std::optional<LocaleChoice::Generation> LocaleChoice::generation(const std::string& name)
{
    if (name.empty() || name.find('/') != std::string::npos || exactly(name))
        return std::nullopt;
    const NameParts parts = partsOf(name);
    const std::optional<QLocale> reading = toolkitReading(parts);
    if (!reading)
        return std::nullopt;
    const bool utf8 = parts.codeset.empty() || isUtf8(parts.codeset);
    // A codeset is a name, never a control character a command to copy would carry.
    if (!std::all_of(parts.codeset.begin(), parts.codeset.end(),
            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }))
        return std::nullopt;
    // In UTF-8 the euro needs no modifier of its own, and the sources have none for it.
    const std::string modifier = utf8 ? scriptModifierOf(parts) : parts.modifier;
    const std::string territory = QLocale::territoryToCode(reading->territory()).toStdString();
    const std::string source = parts.language + '_' + territory + (modifier.empty() ? "" : '@' + modifier);
    std::error_code ignored;
    if (!std::filesystem::exists("/usr/share/i18n/locales/" + source, ignored))
        return std::nullopt;
    const std::string charmap = utf8 ? "UTF-8" : parts.codeset;
    return Generation { source, charmap,
        parts.language + '_' + territory + '.' + charmap + (modifier.empty() ? "" : '@' + modifier) };
}

void LocaleChoice::use() const
{
    DateLocale::setCurrent(m_calendar);
    std::setlocale(LC_TIME, m_libraryName.c_str());
}

#include "platform/Translation.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {
// Made on first use and kept to the end: texts are asked for before the application object
// exists, and after it has gone.
std::unique_ptr<QTranslator>& catalog()
{
    static std::unique_ptr<QTranslator> loaded;
    return loaded;
}
} // namespace

bool Translation::useLanguage(const std::string& language)
{
    catalog().reset();
    // A language is a few letters ("de"); anything else would name some other file.
    if (language.empty() || !std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    auto candidate = std::make_unique<QTranslator>();
    if (!candidate->load(QString::fromStdString("dorvex_" + language), QStringLiteral(":/i18n")))
        return false;
    catalog() = std::move(candidate);
    return true;
}

bool Translation::useUserLanguage()
{
    for (const QString& language : QLocale::system().uiLanguages()) {
        if (useLanguage(language.section(QLatin1Char('-'), 0, 0).toStdString()))
            return true;
    }
    return false;
}

std::string filled(const std::string& text, std::initializer_list<std::string> arguments)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t number = at + 1 < text.size() && text[at] == '%' ? static_cast<std::size_t>(text[at + 1] - '0') : 0;
        if (number >= 1 && number <= arguments.size()) {
            filled += *(arguments.begin() + (number - 1));
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::string translated(const char* context, const char* source)
{
    if (const auto& loaded = catalog()) {
        if (const QString text = loaded->translate(context, source); !text.isEmpty())
            return text.toStdString();
    }
    return source;
}

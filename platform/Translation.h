#pragma once

#include <initializer_list>
#include <string>

// The program's own texts (the calendar's month and day names come from DateLocale) in the
// user's language, from the catalogs built into the program; English, the language they are
// written in, when there is no catalog for it. Texts are marked where they are written, with the context they
// belong to: `translated("Calendar", "Previous month")`.
namespace Translation {
// "de"; an empty or unknown language gives English. Returns whether a catalog was found.
bool useLanguage(const std::string& language);
// The first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that has a
// catalog; English when none has.
bool useUserLanguage();
} // namespace Translation

std::string translated(const char* context, const char* source);
// `text` with %1, %2, ... replaced by `arguments`, in one pass: an argument's own "%1" stays.
std::string filled(const std::string& text, std::initializer_list<std::string> arguments);
// Marks a text for the catalogs where it is written, for `translated` where it is shown.
constexpr const char* toTranslate(const char* /*context*/, const char* source) { return source; }

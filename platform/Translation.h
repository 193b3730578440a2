#pragma once

#include "core/MessageText.h"

#include <optional>
#include <string>
#include <vector>

// The program's own texts (the calendar's month and day names come from DateLocale) in the
// user's language, from the catalogs built into the program; English, the language they are
// written in, where no catalog serves the language. Texts are marked and looked up with
// `translated` (core/MessageText.h), which reads the catalog chosen here.
namespace Translation {
// What serves a language or locale name ("de", "pt_BR", "de_AT.UTF-8@euro"), as the C library
// looks for a catalog: the language with its territory, then the language alone. So "pt_BR"
// and "de_AT" find theirs, while "pt_PT" finds no "pt_BR" and "zh_TW" no "zh_CN". Gives the
// catalog's name, "en" for English (the texts' own language, also for C and POSIX), or
// nothing when no catalog serves the name or it is no name at all (a path, say).
std::optional<std::string> languageFor(const std::string& name);
// Uses the catalog that serves `name`; English when none does. Returns whether a catalog was
// found.
bool useLanguage(const std::string& name);
// The user's languages, as the C library reads them: the list in LANGUAGE (unless the
// messages' locale is C or POSIX), or else that locale: LC_ALL, LC_MESSAGES or LANG. The first
// that is served wins; an English one ends the search in English.
bool useUserLanguage();
// The catalogs built into the program, by name ("de", "pt_BR", ...), sorted.
std::vector<std::string> catalogs();
} // namespace Translation

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's own texts in the user's language. A text is marked where it is written, with
// the context it belongs to, `translated("Calendar", "Previous month")`, and looked up there
// in the catalog of the language in use (platform/Translation.h sets it); English, the
// language the texts are written in, without one. Below the platform layer there is no
// catalog to read, so the platform hands its lookup down.
using TextLookup = std::string (*)(const char* context, const char* source);
void setTextLookup(TextLookup lookup);
std::string translated(const char* context, const char* source);
// `text` with %1, %2, ... replaced by `arguments`, in one pass: an argument's own "%1" stays.
std::string filled(const std::string& text, std::initializer_list<std::string> arguments);
// Marks a text for the catalogs where it is written, for `translated` where it is shown.
constexpr const char* toTranslate(const char* /*context*/, const char* source) { return source; }

// A value as an error message repeats it, in single quotes: control characters escaped
// (\n, \t, \xHH), so the message stays one line and writes nothing to the terminal but
// text, and cut after `limit` bytes (at a character's start), so it stays short.
std::string quotedForMessage(std::string_view value, std::size_t limit = 60);

#pragma once

#include <string>
#include <string_view>

// A value as an error message repeats it, in single quotes: control characters escaped
// (\n, \t, \xHH), so the message stays one line and writes nothing to the terminal but
// text, and cut after `limit` bytes (at a character's start), so it stays short.
std::string quotedForMessage(std::string_view value, std::size_t limit = 60);

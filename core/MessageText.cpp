/*
 * Makes message texts: lookup through one process-wide function pointer, placeholder filling and
 * the quoting of values. Until setTextLookup supplies a function, translated returns its source
 * unchanged.
 */
#include "core/MessageText.h"

#include <array>
#include <cstdio>

namespace {
TextLookup textLookup = nullptr;
} // namespace

void setTextLookup(TextLookup lookup)
{
    textLookup = lookup;
}

std::string translated(const char* context, const char* source)
{
    return textLookup ? textLookup(context, source) : std::string(source);
}

std::string filled(const std::string& text, std::initializer_list<std::string> arguments)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only one digit counts, so "%12" is argument 1 followed by "2". A character below '0'
        // wraps to a huge number, fails the range test and is copied as it stands.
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

std::string quotedForMessage(std::string_view value, std::size_t limit)
{
    std::string quoted = "'";
    std::size_t taken = 0;
    for (; taken < value.size() && taken < limit; ++taken) {
        // Unsigned, because where char is signed the UTF-8 bytes from 0x80 up would be negative
        // and pass for control characters.
        const auto byte = static_cast<unsigned char>(value[taken]);
        if (byte == '\n') {
            quoted += "\\n";
        } else if (byte == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Room for four characters, such as \x1B, and the terminating null.
            std::array<char, 5> escaped {};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", byte);
            quoted += escaped.data();
        } else {
            quoted += static_cast<char>(byte);
        }
    }
    // Finish a UTF-8 character cut in its middle, then mark the cut.
    while (taken < value.size() && (static_cast<unsigned char>(value[taken]) & 0xC0) == 0x80)
        quoted += value[taken++];
    if (taken < value.size())
        quoted += "...";
    return quoted + "'";
}

#include "core/MessageText.h"

#include <array>
#include <cstdio>

std::string quotedForMessage(std::string_view value, std::size_t limit)
{
    std::string quoted = "'";
    std::size_t taken = 0;
    for (; taken < value.size() && taken < limit; ++taken) {
        const auto byte = static_cast<unsigned char>(value[taken]);
        if (byte == '\n') {
            quoted += "\\n";
        } else if (byte == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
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

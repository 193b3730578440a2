#pragma once

#include "core/DateValue.h"

#include <ctime>
#include <string>
#include <vector>

// What the C library's strftime writes for local midnight of `date`: the oracle of the
// format tests and the fuzzer. A conversion it does not know it copies as it stands.
inline std::string libraryWrites(const DateValue& date, const std::string& pattern)
{
    std::tm fields {};
    fields.tm_year = date.year() - 1900;
    fields.tm_mon = date.month() - 1;
    fields.tm_mday = date.day();
    fields.tm_isdst = -1;
    std::mktime(&fields);
    // A trailing mark tells an empty result from one that did not fit.
    std::vector<char> buffer(pattern.size() * (DateValue::maximumFieldWidth + 128) + 2);
    const std::string marked = pattern + '.';
    const std::size_t length = std::strftime(buffer.data(), buffer.size(), marked.c_str(), &fields);
    return length ? std::string(buffer.data(), length - 1) : "(too long)";
}

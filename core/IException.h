#pragma once

#include <stdexcept>
#include <string>

// The one exception type of platform operations. Connections drop it; start-up shows it.
class IException : public std::runtime_error {
public:
    explicit IException(const std::string& text) : std::runtime_error(text) { }
    std::string text() const { return what(); }
};

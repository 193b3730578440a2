#pragma once

#include <stdexcept>
#include <string>

// How everything below the calendar window reports a failure: its text is the whole
// sentence the user reads, translated where it is written. It is caught only at the edges:
// main() writes it on one line with its exit status, start-up and the main window show it in
// a message box, a link drops it and goes on (Connection). A question that may have no
// answer (a text that names no date) answers with nothing instead; a bug is any other
// exception and passes on.
class IException : public std::runtime_error {
public:
    explicit IException(const std::string& text)
        : std::runtime_error(text)
    {
    }
    std::string text() const { return what(); }
};

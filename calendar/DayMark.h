#pragma once

#include <string>

// What a marks file says of one day: its note, plain text, and whether the day is closed
// (it cannot be chosen).
struct DayMark {
    std::string note;
    bool closed { false };

    friend bool operator==(const DayMark&, const DayMark&) = default;
};

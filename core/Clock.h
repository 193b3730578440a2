#pragma once

#include <chrono>
#include <ctime>
#include <optional>

// The wall clock that "today" comes from. Tests pin it; the program never does.
class Clock {
public:
    static std::time_t now();
    // Pins `now()` to `fixed`, or back to the real clock with std::nullopt.
    static void setFixedTime(std::optional<std::time_t> fixed);
    // How long until the next local midnight, by the wall clock at `now()`.
    static std::chrono::seconds untilLocalMidnight();
};

#include "core/Clock.h"

namespace {
std::optional<std::time_t> fixedTime;
}

std::time_t Clock::now()
{
    return fixedTime ? *fixedTime : std::time(nullptr);
}

void Clock::setFixedTime(std::optional<std::time_t> fixed)
{
    fixedTime = fixed;
}

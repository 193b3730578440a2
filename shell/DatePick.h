#pragma once

#include "core/DateValue.h"

#include <optional>
#include <vector>

class Application;
struct Invocation;

// The calendar alone, for shell scripts (`dorvex --pick`): a calendar made by the calendar
// factory, on the invocation's day (today's when none, or the range's nearest end) with that
// day focused, its title and range as asked. Runs until it closes; gives the chosen day, or
// nothing when it closed without one.
std::optional<DateValue> pickDate(Application& application, const Invocation& invocation);
// The same with --range or --multiple: the days the pick ended with, in date order (a
// range's two ends); none when it closed before it was complete.
std::vector<DateValue> pickDays(Application& application, const Invocation& invocation);

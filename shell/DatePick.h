#pragma once

#include "shell/PickResult.h"

class Application;
struct Invocation;

// The calendar alone, for shell scripts (`dorvex --pick`): a calendar made by the calendar
// factory, on the invocation's day (today's when none, or the range's nearest end) with that
// day focused, its title and range as asked. Runs until it closes, or until the invocation's
// timeout closes it; gives what was chosen.
PickResult pickDate(Application& application, const Invocation& invocation);

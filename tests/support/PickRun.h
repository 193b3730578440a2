#pragma once

#include "core/DateValue.h"
#include "shell/Invocation.h"
#include "shell/PickResult.h"

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Runs --pick as the program does, with `user` acting once its window is up and has the
// keyboard; whatever the user left open is closed then, so that the pick always ends. Throws
// once the pick is over when no window came up with the keyboard.
class PickRun {
public:
    PickRun(const Invocation& invocation, std::function<void(QWidget& window)> user);

    // What the pick gave back, and its day.
    PickResult result;
    std::optional<DateValue> picked;
    // With --range or --multiple: the days it gave back, in date order.
    std::vector<DateValue> days;

private:
    bool m_userRan { false };
};

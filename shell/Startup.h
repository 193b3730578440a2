#pragma once

#include "shell/Dorvex.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Application;

// The windows' scale for the application's font and the texts of the language in use: the
// calendar's, and with `withMainWindow` the main window's too.
SizeScale windowScale(bool withMainWindow);

// One attempt at building the main window: construct it and initialise it.
using MainWindowBuilder = std::function<std::unique_ptr<Dorvex>()>;

// The main window, with `title` in its title bar (its own when none).
std::unique_ptr<Dorvex> buildMainWindow(const std::optional<std::string>& title = std::nullopt);

// Builds the main window, offering retry or cancel in a message box while building fails,
// shows it and runs the event loop. Returns 0 when the main window has closed, 1 when the
// user cancelled after a failure. Only IException is offered for retry; anything else
// passes on.
int startUp(Application& application, const MainWindowBuilder& build = [] { return buildMainWindow(); });

#pragma once

#include "shell/Dorvex.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Application;

// The windows' scale for the application's font and the texts of the language in use: the
// calendar's, and with `withMainWindow` the main window's too. With the main window first, the
// calendar's bold texts (today's number) wait for fitCalendarTexts(): their face is loaded
// only to draw them, and only the calendar does.
SizeScale windowScale(bool withMainWindow);

// Before a calendar is made: measures what windowScale(true) left for the calendar and sets
// the scale that all the texts together give; with every font tried that is the main
// window's, unchanged. Does nothing when nothing is left, or when another scale has been set
// since.
void fitCalendarTexts();

// One attempt at building the main window: construct it and initialise it.
using MainWindowBuilder = std::function<std::unique_ptr<Dorvex>()>;

// The main window, with `title` in its title bar (its own when none).
std::unique_ptr<Dorvex> buildMainWindow(const std::optional<std::string>& title = std::nullopt);

// Builds the main window, offering retry or cancel in a message box while building fails,
// shows it and runs the event loop. Returns 0 when the main window has closed, 1 when the
// user cancelled after a failure. Only IException is offered for retry; anything else
// passes on.
int startUp(
    Application& application, const MainWindowBuilder& build = [] { return buildMainWindow(); });
